/*
 * Connects the basketball scene to the game by name: the component types with the fields and
 * methods that the type registry can reach, and the actions run for this scene's reward codes. A
 * button operation asks for a code, and the action filed under that code later calls into the
 * living BasketBallControl. RegisterBasketball is the one entry point and may be called again,
 * since the actions are added only once.
 */
#include "basketball/BasketballRegistration.h"

#include "basketball/BasketBallControl.h"
#include "basketball/FailTrigger.h"
#include "basketball/GoalTrigger.h"
#include "core/RewardSpeedoMeter.h"
#include "platform/core/Log.h"
#include "platform/scene/TypeRegistry.h"
#include "services/RewardActions.h"

#include <functional>

namespace game {
namespace {

using platform::TypeRegistry;

void RegisterControl(TypeRegistry& r) {
    using T = BasketBallControl;
    // Round state such as Attempts, win, isMoving and t is left out and starts from its
    // initialisers in the class. WinReset must keep its spelling here, because BallResetpos passes
    // the same string to Invoke.
    r.Type<T>("BasketBallControl")
        .Field("reward", &T::reward)
        .Field("mainScene", &T::mainScene)
        .Field("targetPosition", &T::targetPosition)
        .Field("initialVelocity", &T::initialVelocity)
        .Field("rb", &T::rb)
        .Field("States", &T::States)
        .Field("numberText", &T::numberText)
        .Field("perfectAccuracyThreshold", &T::perfectAccuracyThreshold)
        .Field("averageAccuracyThreshold", &T::averageAccuracyThreshold)
        .Field("poorAccuracyThreshold", &T::poorAccuracyThreshold)
        .Field("failAccuracyThreshold", &T::failAccuracyThreshold)
        .Field("BallInitialpos", &T::BallInitialpos)
        .Field("arrow", &T::arrow)
        .Field("lerpSpeed", &T::lerpSpeed)
        .Field("minSpeedArrowAngle", &T::minSpeedArrowAngle)
        .Field("maxSpeedArrowAngle", &T::maxSpeedArrowAngle)
        .Field("maxSpeed", &T::maxSpeed)
        .Field("Sad", &T::Sad)
        .Field("Sounds", &T::Sounds)
        .Field("AudioSource", &T::AudioSource)
        .Field("shotBtn", &T::shotBtn)
        .Field("settingButton", &T::settingButton)
        .Field("restartBtn", &T::restartBtn)
        .Field("nextBtn", &T::nextBtn)
        .Field("RewardAmount", &T::RewardAmount)
        .Field("attemptBalls", &T::attemptBalls)
        .Field("LevelCompletePanal", &T::LevelCompletePanal)
        .Field("LevelFailPanal", &T::LevelFailPanal)
        .Field("rewardSpeedoMeter", &T::rewardSpeedoMeter)
        .Field("MoneyAddAnim", &T::MoneyAddAnim)
        .Field("doubleRewardButton", &T::doubleRewardButton)
        .Field("singleRewardButton", &T::singleRewardButton)
        .Field("backButton", &T::backButton)
        .Method("StateCheck", &T::StateCheck)
        .Method("StartBallMovement", &T::StartBallMovement)
        .Method("BallResetpos", &T::BallResetpos)
        .Method("WinReset", &T::WinReset)
        .Method("LevelComplete", &T::LevelComplete)
        .Method("LevelFail", &T::LevelFail)
        .Method("GiveReward", &T::GiveReward)
        .Method("SkipBasketballGame", &T::SkipBasketballGame)
        .Method("SkipLevelBasketball", &T::SkipLevelBasketball)
        .Method("ReloadCurrentScene", &T::ReloadCurrentScene)
        .Method("BackToMainScene", &T::BackToMainScene)
        .Method("Home", &T::Home);
    // GoalTrigger starts CheckLevelComplete by this name through Invoke, kCheckDelay seconds after
    // a ball passes.
    r.Type<GoalTrigger>("GoalTrigger")
        .Field("Goal", &GoalTrigger::Goal)
        .Field("ConfettiParticles", &GoalTrigger::ConfettiParticles)
        .Method("CheckLevelComplete", &GoalTrigger::CheckLevelComplete);
    // There are no fields to fill; both methods are steps of a delayed chain, each started by
    // name.
    r.Type<FailTrigger>("FailTrigger")
        .Method("LevelFailEmotes", &FailTrigger::LevelFailEmotes)
        .Method("CheckLevelFail", &FailTrigger::CheckLevelFail);
}

// The basketball scene's controller, while one lives.
void OnBasketball(RewardCode code, std::function<void(BasketBallControl&)> action) {
    RewardActions::RegisterOn<BasketBallControl>(code, "basketball scene", std::move(action));
}

// Once per table: a second registration of the types leaves the actions as they are.
void RegisterRewards() {
    // One code stands for the whole set, so the entries below must be added together.
    if (RewardActions::Has(RewardCode::MultipleRewardBasketball)) return;
    OnBasketball(RewardCode::MultipleRewardBasketball, [](BasketBallControl& b) {
        if (b.rewardSpeedoMeter)
            b.rewardSpeedoMeter->GetMultipleRewardBasketBall();
        else
            RewardPanel::Claim(&b);  // a needle bar: its multiplier stays in force
    });
    OnBasketball(RewardCode::SkipBasketball, [](BasketBallControl& b) { b.SkipLevelBasketball(); });
    // Both kinds of meter ask under the same operation name and code, so the action above has to
    // find out which one the scene has.
    RewardActions::RegisterAsk("RewardSpeedoMeter", "VideoMultipleRewardBasketball", RewardCode::MultipleRewardBasketball);
    RewardActions::RegisterAsk("RewardBar", "VideoMultipleRewardBasketball", RewardCode::MultipleRewardBasketball);
    RewardActions::RegisterAsk("BasketBallControl", "SkipBasketballGame", RewardCode::SkipBasketball);
}

}  // namespace

// Types go into the registry passed in, while the actions go into a table reached through
// RewardActions, so only the second step carries the guard.
void RegisterBasketball(TypeRegistry& registry) {
    RegisterControl(registry);
    RegisterRewards();
}

}  // namespace game
