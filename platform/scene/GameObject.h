/*
 * Ties components to one object and offers typed lookups over that object, its subtree and its
 * ancestors. Lookups match with dynamic_cast, so asking for a base class finds derived components,
 * and they skip components already marked destroyed. Both AddComponent forms end with the
 * component owned by components_, but transform types take a separate route through
 * ReplaceTransform because an object has exactly one. Searches downwards share VisitTree, which is
 * steered by the callback's return value.
 */
#pragma once
// A game object: name, tag, layer, show/hide state, one Transform and an ordered
// list of components. Created and owned by the engine; reach it through Ref<>.
#include "platform/scene/Component.h"
#include "platform/scene/MethodArg.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace platform {

struct TypeInfo;

class GameObject : public Object {
public:
    // A new, active object in the active scene (or under `parent`), owned by the engine.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Both single-object lookups return null without a match.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    Transform& transform() const { return *transform_; }
    int sceneHandle() const { return scene_; }
    // Entry 0 is the transform. A destroyed component can still be listed, so callers test
    // destroyed() while iterating.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T> T* AddComponent();
    // Adds a component made elsewhere (the type registry's factories use this).
    Component* AddComponent(std::unique_ptr<Component> c, const TypeInfo* type, uint8_t callbacks);

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // The search starts with this object's own components, then goes down.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    // Calls the named registered method on every component that has it; false when none had it.
    bool SendMessage(const std::string& method, const MethodArg& arg = {});

    // Engine internals.
    void RemoveFromSceneRoots();
    void AddToSceneRoots();
    void SetSceneRecursive(int scene);
    int RootIndex() const;
    void SetRootIndex(int index);
    void HierarchyActivityChanged(bool wasActive);
    void ReplaceTransform(std::unique_ptr<Transform> t);
    void ActivateReplacedTransform();  // a transform type added to a shown object wakes at once
    bool IsAlive() const { return !destroyed(); }

private:
    friend class Engine;
    GameObject() = default;
    // Depth-first walk that hands f each matching component, parents before children. f returns
    // false to stop, and that false travels up through every level.
    template <class T, class F> bool VisitTree(bool includeInactive, F& f) const;

    bool activeSelf_ = true;
    // Whether the object and its ancestors are all shown. The methods of this class only read it,
    // so a change of activeSelf_ must go through SetActive to reach it.
    bool activeInHierarchy_ = false;
    int scene_ = 0;
    size_t storeIndex_ = 0;
    // Non-owning; points at the transform held in components_[0].
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

// ---- templates ----

template <class T>
T* GameObject::AddComponent() {
    // T's constructor runs before the component is linked to this object, so it cannot use
    // gameObject().
    auto c = std::make_unique<T>();
    T* raw = c.get();
    if constexpr (std::is_base_of_v<Transform, T>) {
        // This route bypasses the other AddComponent overload, so the callback mask has to be set
        // here, before any activation.
        raw->callbacks_ = CallbackMaskOf<T>();
        ReplaceTransform(std::move(c));
        if (activeInHierarchy_) ActivateReplacedTransform();
    } else {
        AddComponent(std::move(c), nullptr, CallbackMaskOf<T>());
    }
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (!c->destroyed())
            if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->destroyed())
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T, class F>
bool GameObject::VisitTree(bool includeInactive, F& f) const {
    // Returns true, meaning carry on: a hidden branch is skipped while its siblings are still
    // visited. A hidden starting object therefore yields nothing unless includeInactive is set.
    if (!includeInactive && !activeInHierarchy_) return true;
    for (const auto& c : components_)
        if (!c->destroyed())
            if (T* t = dynamic_cast<T*>(c.get()))
                if (!f(t)) return false;
    for (Transform* child : transform_->children())
        if (!child->gameObject().template VisitTree<T>(includeInactive, f)) return false;
    return true;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    auto take = [&](T* t) {
        found = t;
        // Stops the walk at the first match.
        return false;
    };
    VisitTree<T>(includeInactive, take);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    auto add = [&](T* t) {
        out.push_back(t);
        return true;
    };
    VisitTree<T>(includeInactive, add);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // Starts at this object itself and climbs to the root, whether or not the objects on the way
    // are shown.
    for (const Transform* t = transform_; t; t = t->parent())
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

// Component's lookups are defined here because they need the complete GameObject class, which
// Component.h cannot include in turn.
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

}  // namespace platform

