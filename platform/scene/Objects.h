#pragma once
// The engine's free functions for game code: copy, destroy, survive loads, find.
#include "platform/scene/Engine.h"

#include <vector>

namespace platform {

// Deep-copies a template object (registered fields of every component; references
// inside the copy point at the copy). Awake/OnEnable of the copy run before it returns.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// Copies the component's object and returns the matching component of the copy.
template <class T>
T* Instantiate(const T& original, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(original.gameObject(), parent);
    if (!copy) return nullptr;
    auto all = original.gameObject().template GetComponents<T>();
    auto mine = copy->template GetComponents<T>();
    for (size_t i = 0; i < all.size() && i < mine.size(); ++i)
        if (all[i] == &original) return mine[i];
    return nullptr;
}

void Destroy(Object* object, float delay = 0.0f);
inline void Destroy(const Ref<GameObject>& o, float delay = 0.0f) { Destroy(o.get(), delay); }
void DontDestroyOnLoad(GameObject* object);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    Engine::Current().ForEachLiveObject([&](GameObject& go) {
        if (found || (!includeInactive && !go.activeInHierarchy())) return;
        for (const auto& c : go.components())
            if (!c->destroyed())
                if (T* t = dynamic_cast<T*>(c.get())) {
                    found = t;
                    return;
                }
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    Engine::Current().ForEachLiveObject([&](GameObject& go) {
        if (!includeInactive && !go.activeInHierarchy()) return;
        for (const auto& c : go.components())
            if (!c->destroyed())
                if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    });
    return out;
}

}  // namespace platform
