#pragma once
// The power show played when a power video was watched (`IKControll.playerPowers`):
// the character freezes in its glow, the camera turns to the power view, the task's
// opponents stand still; the props appear after `GadgetsTime` and play resumes after
// `ResetTime`, the opponents attacking at half speed.
#include "core/PowerShow.h"
#include "platform/scene/MonoBehaviour.h"

namespace game {

class PlayerPowers : public platform::MonoBehaviour, public PowerShow {
public:
    static constexpr int kPowerView = 42;

    platform::Ref<platform::Transform> camPos;
    float GadgetsTime = 0.0f;
    float ResetTime = 0.0f;

    void ShowPowerAnim() override;
    void ShowPowerAnimRingFight() override;
    void ShowGadgets();
    void HideAnim();

private:
    // Freeze, glow, opponents still, props and the end scheduled (`scale` of the delays).
    void Freeze(float scale);
    static void StopOpponents(bool status);
};

}  // namespace game
