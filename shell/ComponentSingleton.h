#pragma once
// The base of single-instance components: one registered instance per type T (the
// derived component). A component registers itself on creation when no instance is
// registered or the registered one has been destroyed; a second live instance is
// neither registered nor destroyed. Destruction clears nothing: a destroyed instance
// simply reads as absent through Instance().
#include "platform/core/RunLocal.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Ref.h"

namespace game {

template <class T>
class ComponentSingleton : public platform::MonoBehaviour {
public:
    // The registered instance, or nullptr when there is none (or it was destroyed).
    static T* Instance() { return _instance.get(); }

    // Derived components that extend these call the base first.
    void Awake() override {
        if (!_instance) _instance = static_cast<T*>(this);
    }
    void OnDestroy() override {}

protected:
    static inline platform::RunLocal<platform::Ref<T>> _instance;
};

}  // namespace game
