#pragma once
// The multiplier needle of the win panel: it sweeps over five segments named "0"
// to "4" (2x, 4x, 8x, 4x, 2x); the segment under it sets the multiplier until the
// player takes the coins, once (1x) or multiplied through a rewarded video.
#include "platform/animation/Animator.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Text.h"
#include "shell/RewardCode.h"

#include <vector>

namespace game {

class RewardBar : public platform::MonoBehaviour {
public:
    static constexpr const char* kPlacement = "complete_multiple_reward";

    platform::Ref<platform::Animator> needleAnim;
    platform::Ref<platform::Text> rewardText;
    platform::Color SelectedColor = platform::Color::white;
    platform::Vector3 ScaleUpSize{1.0f, 1.0f, 1.0f};
    std::vector<platform::Ref<platform::Text>> multipleTexts;
    float currentReward = 1.0f;
    int currentMultiplier = 1;
    bool once = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;

    void ShowText(int index);
    void SetNeedleAnimState(bool state);
    void Get1xReward();
    void VideoMultipleReward();
    void GetMultipleReward();
    // The basketball and the football scenes' win panels (`RewardPanel`): the same claims.
    void Get1xRewardBasketBall();
    void VideoMultipleRewardBasketball();
    void GetMultipleRewardBasketBall();
    void Get1xRewardFootball();
    void VideoMultipleRewardFootball();
    void GetMultipleRewardFootball();

    // The multiplier of a segment; 0 (none) above the last segment.
    static int MultiplierOf(int segment);

private:
    void TakeReward();
    void StopAtOne();
    void AskForVideo(RewardCode code);
};

}  // namespace game
