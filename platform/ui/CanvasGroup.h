#pragma once
// Fades and locks a whole UI subtree: its alpha multiplies into every graphic
// below, and `interactable` / `blocksRaycasts` false make the pointer pass
// through everything below. Groups combine down the hierarchy unless a group
// ignores its parents.
#include "platform/scene/Component.h"

namespace platform {

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
