#pragma once
// A component belongs to one game object and receives the engine's lifecycle
// calls. Behaviour adds the `enabled` switch; MonoBehaviour (game components)
// adds timed sequences and calls scheduled by name. The lookup templates are
// defined in GameObject.h: include that to use them.
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

class GameObject;
class Transform;
class Collider;
struct Collision;
class Collider2D;
struct Collision2D;

enum CallbackBits : uint8_t { kUpdateBit = 1, kLateUpdateBit = 2, kFixedUpdateBit = 4 };

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Lifecycle (all empty by default).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collision&) {}
    virtual void OnCollisionStay(Collision&) {}
    virtual void OnCollisionExit(Collision&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter2D(Collision2D&) {}
    virtual void OnCollisionStay2D(Collision2D&) {}
    virtual void OnCollisionExit2D(Collision2D&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

    // Behaviours can be switched off; plain components are always on.
    virtual bool enabledSelf() const { return true; }
    bool isActiveAndEnabled() const;
    // The registered type name ("(unregistered component)" for a type never registered).
    const std::string& typeName() const;
    // The registered type (looked up once, then kept); null for an unregistered type.
    const struct TypeInfo* typeInfo() const;

private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;
    friend class Scheduler;
    template <class T> friend uint8_t CallbackMaskOf();
    GameObject* gameObject_ = nullptr;
    mutable const struct TypeInfo* type_ = nullptr;
    uint8_t callbacks_ = 0;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable has been called and OnDisable not yet
    bool inStartQueue_ = false;
    int listIndex_[3] = {-1, -1, -1};
    uint32_t hideCount_ = 0;  // bumped when hidden: its running sequences stop
};

// Which per-frame calls a type overrides: the engine only lists those.
template <class T>
uint8_t CallbackMaskOf() {
    uint8_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kUpdateBit;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kLateUpdateBit;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kFixedUpdateBit;
    return mask;
}

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool enabledSelf() const override { return enabled_; }

private:
    bool enabled_ = true;
};

}  // namespace platform
