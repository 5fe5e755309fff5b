#pragma once
// Deep copy of an object tree for Instantiate and template instances: every
// registered field of every component is copied, and references that point
// inside the copied tree are remapped to the copies.
#include "platform/scene/GameObject.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

class ObjectCopier {
public:
    // The copy's root is created hidden (activeSelf false) under `parent`; nothing in it
    // has run Awake yet. The caller places it and shows it.
    GameObject* CopyHidden(const GameObject& original, Transform* parent);
    // The copy of an object or component of the original tree (or null).
    Object* CopyOf(const Object* original) const;

private:
    GameObject* CloneTree(const GameObject& src, Transform* parent, bool active);
    void CloneComponents(const GameObject& src, GameObject& dst);
    void CopyAllFields();

    std::unordered_map<const Object*, Object*> remap_;
    std::vector<std::pair<Component*, Component*>> pairs_;
};

}  // namespace platform
