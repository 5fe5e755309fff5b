#pragma once
// A scene's own win panel that the multiplier widget pays on instead of the level
// controller's: the football scene's controller is one. The widget's football variants
// make its claim buttons not interactable and show its coin animation; the controller
// registers itself while it lives.
#include "platform/core/RunLocal.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Ref.h"

namespace game {

class RewardPanel {
public:
    virtual ~RewardPanel() = default;
    virtual void SetRewardButtonsInteractable(bool on) = 0;
    virtual void ShowMoneyAddAnim() = 0;

    // The football scene's panel, or null while none lives.
    static RewardPanel* Football() { return dynamic_cast<RewardPanel*>(football.get()); }
    static inline platform::RunLocal<platform::Ref<platform::MonoBehaviour>> football;
};

}  // namespace game
