#pragma once
// The speedometer variant of the multiplier (basketball and meta-game win panels):
// a needle swings over a dial; its angle gives 8x near the middle, 4x and 2x
// further out, with one highlight per zone. The stop button freezes it.
#include "platform/animation/Animation.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <vector>

namespace game {

class RewardSpeedoMeter : public platform::MonoBehaviour {
public:
    static constexpr const char* kPlacement = "complete_multiple_reward";
    static constexpr float kButtonArmDelay = 1.0f;

    platform::Ref<platform::RectTransform> needle;
    platform::Ref<platform::Button> btn;
    float needleLeftSideAngle = 90.0f;
    float currVal = 0.0f;
    int multiplier = 1;
    platform::Ref<platform::Text> rewardTxt;
    platform::Ref<platform::Text> staticRewardTxt;
    float currentReward = 1.0f;
    int currentMultiplier = 1;
    // Highlights of the 2x, 4x, 8x, 4x, 2x zones.
    std::vector<platform::Ref<platform::GameObject>> multipleTexts;
    platform::CallbackList onStop;
    platform::Ref<platform::Animation> needleAnim;
    bool stopMeter = false;

    int Multiplier() const { return multiplier; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void SetReward(float reward);
    // How close to the middle of the dial the needle is, 100 at the middle.
    float GetPercentage() const;
    // An angle of 0..360 folded into 0..180.
    static float ToInspectorValue(float angle);
    void Get1xReward();
    void VideoMultipleReward();
    void GetMultipleReward();
    // The football scene's win panel: the same claims, paid on that scene's panel.
    void Get1xRewardFootball();
    void VideoMultipleRewardFootball();
    void GetMultipleRewardFootball();
    // The basketball scene's win panel.
    void Get1xRewardBasketBall();
    void VideoMultipleRewardBasketball();
    void GetMultipleRewardBasketBall();

private:
    float NeedleAngle() const;
    void SetNeedleAnimState(bool state);
    void UpdateStatus();
    void Highlight(int zone, bool on);
    platform::Sequence ArmStopButton();
    void TakeReward();
    void StopAtOne();
};

}  // namespace game
