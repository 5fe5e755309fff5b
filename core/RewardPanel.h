#pragma once
// A scene's own win panel that the multiplier widgets pay on instead of the level
// controller's: the football and the basketball scenes' controllers are ones. The widgets'
// football and basketball variants make its claim buttons not interactable and show its
// coin animation; each controller registers itself while it lives.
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
    // The basketball scene's panel, or null while none lives.
    static RewardPanel* Basketball() { return dynamic_cast<RewardPanel*>(basketball.get()); }
    static inline platform::RunLocal<platform::Ref<platform::MonoBehaviour>> basketball;

    // Makes the claim buttons dead and shows the coin animation of a panel that lives.
    static void Claim(RewardPanel* panel) {
        if (!panel) return;
        panel->SetRewardButtonsInteractable(false);
        panel->ShowMoneyAddAnim();
    }
};

}  // namespace game
