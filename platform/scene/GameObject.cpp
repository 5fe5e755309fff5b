/*
 * Keeps a game object's show/hide state, component list and place in its scene in step with the
 * engine, which does the waking and hiding of whole trees. Entry 0 of components_ is the Transform
 * and transform_ points at that same object, so a swap has to update both. Lookups by name or tag
 * walk the engine's live objects and pass over hidden ones. Root order lives in the engine's
 * SceneData, found through scene_, and the methods that edit it do nothing when that scene is
 * unknown.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/CallbackList.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeRegistry.h"

#include <algorithm>

namespace platform {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::Current().CreateObject(std::move(name), parent, true);
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    Engine::Current().ForEachLiveObject([&](GameObject& go) {
        // The walk has no early exit, so the !found test is what keeps the first match.
        if (!found && go.activeInHierarchy() && go.name == name) found = &go;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    Engine::Current().ForEachLiveObject([&](GameObject& go) {
        if (!found && go.activeInHierarchy() && go.tag == tag) found = &go;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Engine::Current().ForEachLiveObject([&](GameObject& go) {
        if (go.activeInHierarchy() && go.tag == tag) out.push_back(&go);
    });
    return out;
}

GameObject::~GameObject() {
    // Components go first (the transform last), so none outlives its object.
    while (components_.size() > 1) components_.pop_back();
    // Only the transform is left by now, since it sits at index 0.
    components_.clear();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed()) return;
    // Stored before the parent is checked, so the choice is kept even while a hidden ancestor
    // stops it from taking effect.
    activeSelf_ = active;
    Transform* parent = transform_->parent();
    if (parent && !parent->gameObject().activeInHierarchy()) return;
    if (active)
        Engine::Current().ActivateTree(*this);
    else
        Engine::Current().DeactivateTree(*this);
}

void GameObject::HierarchyActivityChanged(bool wasActive) {
    Transform* parent = transform_->parent();
    // With wasActive true, an own flag of true and a hidden parent, now is false and the tree is
    // deactivated; an unchanged result ends here.
    bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy());
    if (now == wasActive || destroyed()) return;
    if (now)
        Engine::Current().ActivateTree(*this);
    else
        Engine::Current().DeactivateTree(*this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c, const TypeInfo* type, uint8_t callbacks) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->callbacks_ = callbacks;
    if (type) raw->type_ = type;
    components_.push_back(std::move(c));
    // Comes after the object link and callback mask are set, because activation works on both.
    if (activeInHierarchy_) Engine::Current().ActivateComponent(*raw);
    return raw;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    Transform* old = transform_;
    t->gameObject_ = this;
    if (old) {
        t->localPosition_ = old->localPosition_;
        t->localRotation_ = old->localRotation_;
        t->localScale_ = old->localScale_;
        t->parent_ = old->parent_;
        t->children_ = old->children_;
        // The children were copied as pointers, so each one's link back must leave the old
        // transform before that is freed.
        for (Transform* c : t->children_) c->parent_ = t.get();
        // Replacing in place keeps the sibling order.
        if (t->parent_) std::replace(t->parent_->children_.begin(), t->parent_->children_.end(), old, t.get());
        // Handles to the old transform now resolve to the new one. This must precede the
        // assignment to components_[0], which frees the old one.
        ObjectTable::Transfer(*old, *t);
    }
    transform_ = t.get();
    t->MarkDirtyAll();
    if (components_.empty())
        components_.push_back(std::move(t));
    else
        components_[0] = std::move(t);
}

void GameObject::ActivateReplacedTransform() { Engine::Current().ActivateComponent(*transform_); }

bool GameObject::SendMessage(const std::string& method, const MethodArg& arg) {
    bool any = false;
    // Indexed with a fresh size on each pass, because a called method may add components and
    // reallocate the vector.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed()) continue;
        any |= CallMethod(*c, method, arg);
    }
    return any;
}

void GameObject::RemoveFromSceneRoots() {
    SceneData* s = Engine::Current().FindScene(scene_);
    if (!s) return;
    auto it = std::find(s->roots.begin(), s->roots.end(), this);
    if (it != s->roots.end()) s->roots.erase(it);
}

void GameObject::AddToSceneRoots() {
    SceneData* s = Engine::Current().FindScene(scene_);
    if (s) s->roots.push_back(this);
}

void GameObject::SetSceneRecursive(int scene) {
    scene_ = scene;
    for (Transform* c : transform_->children()) c->gameObject().SetSceneRecursive(scene);
}

int GameObject::RootIndex() const {
    SceneData* s = Engine::Current().FindScene(scene_);
    if (!s) return 0;
    // An object that is not listed yields the list's size, as std::find then returns end().
    return int(std::find(s->roots.begin(), s->roots.end(), this) - s->roots.begin());
}

void GameObject::SetRootIndex(int index) {
    SceneData* s = Engine::Current().FindScene(scene_);
    if (!s) return;
    RemoveFromSceneRoots();
    // Clamped after the removal: for A in [A, B, C], index 5 becomes 2 and gives [B, C, A].
    index = std::clamp(index, 0, int(s->roots.size()));
    s->roots.insert(s->roots.begin() + index, this);
}

}  // namespace platform
