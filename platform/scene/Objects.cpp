/*
 * Places and shows copies made by ObjectCopier, and passes destruction and survival across loads
 * on to the engine. Each Instantiate form copies hidden, then places, then shows, so the copy's
 * callbacks find fields and position in place.
 */
#include "platform/scene/Objects.h"

#include "platform/core/Log.h"
#include "platform/scene/ObjectCopier.h"

namespace platform {
GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    if (original.destroyed()) return nullptr;
    ObjectCopier copier;
    GameObject* root = copier.CopyHidden(original, nullptr);
    Transform& t = root->transform();
    if (parent) {
        t.SetParent(parent, false);
        if (worldPositionStays) t.SetPositionAndRotation(original.transform().position(), original.transform().rotation());
    } else {
        // The copied pose is local to the original's parent. A local (1, 0, 0) under an unrotated,
        // unscaled parent at (10, 0, 0) must become (11, 0, 0) for a copy without a parent.
        t.SetPositionAndRotation(original.transform().position(), original.transform().rotation());
    }
    root->SetActive(original.activeSelf());
    return root;
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    if (original.destroyed()) return nullptr;
    ObjectCopier copier;
    GameObject* root = copier.CopyHidden(original, nullptr);
    if (parent) root->transform().SetParent(parent, false);
    root->transform().SetPositionAndRotation(position, rotation);
    root->SetActive(original.activeSelf());
    return root;
}

void Destroy(Object* object, float delay) {
    // Does nothing when no engine exists.
    if (Engine::HasCurrent()) Engine::Current().Destroy(object, delay);
}

void DontDestroyOnLoad(GameObject* object) {
    if (object && !object->destroyed()) Engine::Current().DontDestroyOnLoad(*object);
}

}  // namespace platform
