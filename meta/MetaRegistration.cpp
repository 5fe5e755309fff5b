#include "meta/MetaRegistration.h"

#include "core/PlayModes.h"
#include "core/RewardSpeedoMeter.h"
#include "meta/AudioManager.h"
#include "meta/BallCameraController.h"
#include "meta/BallPhysics.h"
#include "meta/BallSportKind.h"
#include "meta/MetaHandler.h"
#include "meta/MetaItems.h"
#include "meta/MetaLevel.h"
#include "meta/MetaLevelHolder.h"
#include "meta/MetaManager.h"
#include "meta/SpeedoMeter.h"
#include "meta/ThrowTrigger.h"
#include "meta/TrajectoryLineController.h"
#include "meta/UIManager.h"
#include "meta/WiggleEffect.h"
#include "platform/core/Log.h"
#include "platform/scene/TypeRegistry.h"
#include "services/RewardActions.h"

namespace game {
namespace {

using platform::TypeRegistry;

void RegisterEnums(TypeRegistry& r) {
    r.Enum<MetaGameType>("MetaGameType", {{"Football", 0}, {"Golf", 1}, {"Bowling", 2}});
    r.Enum<BallType>("BallType", {{"FootBall", 0}, {"GolfBall", 1}, {"BasketBall", 2}, {"BowlingBall", 3}});
    r.Enum<SpeedoMeter::SpeedoMeterStatus>("SpeedoMeterStatus", {{"Good", 0}, {"Average", 1}, {"Bad", 2}});
    r.Enum<MetaLevelHolder::MetaHolderName>("MetaHolderName", {{"Golf", 0}, {"FireBrigade", 1}});
    r.Enum<AudioManager::SoundName>("SoundName", {{"FootBallHitSound", 0},
                                                  {"FootBallCrowdSound", 1},
                                                  {"AwwSound", 2},
                                                  {"ShortWin", 3},
                                                  {"GameEndMusic", 4}});
}

void RegisterBall(TypeRegistry& r) {
    using T = BallPhysics;
    r.Type<T>("BallPhysics")
        .Field("targetPosition", &T::targetPosition)
        .Field("initialVelocity", &T::initialVelocity)
        .Field("rb", &T::rb)
        .Field("leftTargetPos", &T::leftTargetPos)
        .Field("rightTargetPos", &T::rightTargetPos)
        .Field("leftSide", &T::leftSide)
        .Field("rightSide", &T::rightSide)
        .Field("movementSpeed", &T::movementSpeed)
        .Field("movingRight", &T::movingRight)
        .Field("footBallCollider", &T::footBallCollider)
        .Field("footBallColliderRadius", &T::footBallColliderRadius)
        .Field("footBallHitTolerance", &T::footBallHitTolerance)
        .Field("ballType", &T::ballType)
        .Field("poorShotPoint", &T::poorShotPoint)
        .Field("averageShotPoint", &T::averageShotPoint)
        .Field("goodShotPoint", &T::goodShotPoint)
        .Field("golf_poorVel", &T::golf_poorVel)
        .Field("golf_avgVel", &T::golf_avgVel)
        .Field("golf_goodVel", &T::golf_goodVel)
        .Field("meshRenderer", &T::meshRenderer)
        .Field("animEndIndex", &T::animEndIndex)
        .Field("trunOnParticles", &T::trunOnParticles)
        .Field("particles", &T::particles)
        .Field("cameraPosition", &T::cameraPosition)
        .Field("actionIks", &T::actionIks)
        .Field("triggersRequiredToPerformAction", &T::triggersRequiredToPerformAction)
        .Method("StartBallMovement", &T::StartBallMovement)
        .Method("CheckIfCollideWithGoal", &T::CheckIfCollideWithGoal)
        .Method("CheckGameState", &T::CheckGameState)
        .Method("SetGolfBallTarget", &T::SetGolfBallTarget)
        .Method("TrunOnParticles", &T::TrunOnParticles)
        .Method("ResetBallProps", &T::ResetBallProps);
    r.Type<ThrowTrigger>("ThrowTrigger");
    r.Type<TrajectoryLineController>("TrajectoryLineController")
        .Field("ballTransform", &TrajectoryLineController::ballTransform)
        .Field("targetTransform", &TrajectoryLineController::targetTransform)
        .Field("lineRenderer", &TrajectoryLineController::lineRenderer);
}

void RegisterMeter(TypeRegistry& r) {
    using T = SpeedoMeter;
    r.Type<T>("SpeedoMeter")
        .Field("needle", &T::needle)
        .Field("needleLeftSideAngle", &T::needleLeftSideAngle)
        .Field("moveSpeed", &T::moveSpeed)
        .Field("moveRight", &T::moveRight)
        .Field("onStop", &T::onStop)
        .Field("btnOverlay", &T::btnOverlay)
        .Field("adCaller", &T::adCaller)
        .Method("ActiveMe", &T::ActiveMe);
}

void RegisterFootballScene(TypeRegistry& r) {
    using T = MetaHandler;
    r.Type<T>("MetaHandler")
        .Field("character", &T::character)
        .Field("newCharacter", &T::newCharacter)
        .Field("speedoMeter", &T::speedoMeter)
        .Field("footBallParticles", &T::footBallParticles)
        .Field("loseParticles", &T::loseParticles)
        .Field("powerParticles", &T::powerParticles)
        .Field("speedoMeterRef", &T::speedoMeterRef)
        .Field("_txt", &T::_txt)
        .Field("restartBtn", &T::restartBtn)
        .Field("backButton", &T::backButton)
        .Field("currentCash", &T::currentCash)
        .Field("LevelCompletePanal", &T::LevelCompletePanal)
        .Field("LevelFailPanal", &T::LevelFailPanal)
        .Field("rewardSpeedoMeter", &T::rewardSpeedoMeter)
        .Field("MoneyAddAnim", &T::MoneyAddAnim)
        .Field("doubleRewardButton", &T::doubleRewardButton)
        .Field("singleRewardButton", &T::singleRewardButton)
        .Method("ReStartScene", &T::ReStartScene)
        .Method("BackToMainScene", &T::BackToMainScene)
        .Method("OnPressingBackButton", &T::OnPressingBackButton)
        .Method("LevelComplete", &T::LevelComplete)
        .Method("LevelFail", &T::LevelFail)
        .Method("GiveReward", &T::GiveReward)
        .Method("SkipFootballGame", &T::SkipFootballGame)
        .Method("SkipLevelFootball", &T::SkipLevelFootball)
        .Method("TrunOnPowerParticles", &T::TrunOnPowerParticles)
        .Method("HandleBallActions", &T::HandleBallActions);
    r.Type<AudioManager>("AudioManager").Field("audioSource", &AudioManager::audioSource);
}

void RegisterMetaLevels(TypeRegistry& r) {
    using M = MetaManager;
    r.Type<M>("MetaManager")
        .Field("tabToStartBtn", &M::tabToStartBtn)
        .Field("metaGameType", &M::metaGameType)
        .Field("Anim_Param", &M::Anim_Param)
        .Field("speedoMeterPanel", &M::speedoMeterPanel)
        .Field("gameWinPanel", &M::gameWinPanel)
        .Field("score", &M::score)
        .Field("camTransform", &M::camTransform)
        .Field("cameraShakeduration", &M::cameraShakeduration)
        .Field("cameraShakeStrength", &M::cameraShakeStrength)
        .Field("vibrato", &M::vibrato)
        .Field("playerAnimator", &M::playerAnimator)
        .Method("PerformInitialSetup", &M::PerformInitialSetup)
        .Method("TurnOnSpeedoMeterPanel", &M::TurnOnSpeedoMeterPanel)
        .Method("DoCameraShake", &M::DoCameraShake);
    r.Type<MetaLevelHolder>("MetaLevelHolder").Field("currMeta", &MetaLevelHolder::currMeta);
    r.Type<UIManager>("UIManager")
        .Field("levelCompletePanel", &UIManager::levelCompletePanel)
        .Field("startBtn", &UIManager::startBtn)
        .Method("OnGameWin", &UIManager::OnGameWin);
    r.Type<MetaItems>("MetaItems").Field("golfStick", &MetaItems::golfStick).Field("bowlingBall", &MetaItems::bowlingBall);
    r.Type<MetaLevel>("MetaLevel").Field("particles", &MetaLevel::particles).Field("loseParticles", &MetaLevel::loseParticles);
}

void RegisterCamera(TypeRegistry& r) {
    r.Struct<SingleWiggle>("SingleWiggle")
        .Field("Time", &SingleWiggle::Time)
        .Field("Range", &SingleWiggle::Range)
        .Field("Dir", &SingleWiggle::Dir);
    r.Struct<Wiggle>("Wiggle")
        .Field("Curve", &Wiggle::Curve)
        .Field("Time", &Wiggle::Time)
        .Field("Range", &Wiggle::Range)
        .Field("Wiggles", &Wiggle::Wiggles);
    r.Type<WiggleEffect>("WiggleEffect").Field("wiggle", &WiggleEffect::wiggle);
    using C = BallCameraController;
    r.Type<C>("BallCameraController")
        .Field("target", &C::target)
        .Field("smoothSpeed", &C::smoothSpeed)
        .Field("smoothRotationSpeed", &C::smoothRotationSpeed)
        .Field("rotationSpeed", &C::rotationSpeed)
        .Field("offset", &C::offset)
        .Field("otherCameras", &C::otherCameras)
        .Field("footBallGoalPrev", &C::footBallGoalPrev)
        .Field("golfGroundPrev", &C::golfGroundPrev)
        .Field("prevFollowSpeed", &C::prevFollowSpeed)
        .Field("currentGame", &C::currentGame)
        .Field("useFocusOnTarget", &C::useFocusOnTarget)
        .Field("delay", &C::delay)
        .Field("smoothSpeedOnFocus", &C::smoothSpeedOnFocus)
        .Field("focusOffSet", &C::focusOffSet)
        .Field("duration", &C::duration)
        .Field("wiggle", &C::wiggle)
        .Field("useWiggle", &C::useWiggle)
        .Field("cameraWrapParticles", &C::cameraWrapParticles)
        .Field("shouldLookAtBall", &C::shouldLookAtBall)
        .Field("useFollowTarget", &C::useFollowTarget)
        .Field("useRotateAround", &C::useRotateAround)
        .Field("useCutScenes", &C::useCutScenes)
        .Field("objsToTurnOff", &C::objsToTurnOff)
        .Field("waterCannon", &C::waterCannon)
        .Method("SetupGameplay", &C::SetupGameplay)
        .Method<bool>("SetCanMove", &C::SetCanMove)
        .Method("ResetCamera", &C::ResetCamera)
        .Method<bool>("SetWarpParticleState", &C::SetWarpParticleState);
}

// The football scene's controller, while one lives.
void OnFootball(RewardCode code, std::function<void(MetaHandler&)> action) {
    RewardActions::Register(code, [code, action = std::move(action)] {
        if (MetaHandler* handler = MetaHandler::instance.get())
            action(*handler);
        else
            platform::Log::Dev("Reward code " + RewardCodeText(code) + ": no football scene");
    });
}

// Once per table: a second registration of the types leaves the actions as they are.
void RegisterRewards() {
    if (RewardActions::Has(RewardCode::MultipleRewardFootball)) return;
    OnFootball(RewardCode::MultipleRewardFootball, [](MetaHandler& h) {
        if (h.rewardSpeedoMeter)
            h.rewardSpeedoMeter->GetMultipleRewardFootball();
        else
            RewardPanel::Claim(&h);  // a needle bar: its multiplier stays in force
    });
    OnFootball(RewardCode::SkipFootball, [](MetaHandler& h) { h.SkipLevelFootball(); });
    RewardActions::RegisterAsk("RewardSpeedoMeter", "VideoMultipleRewardFootball", RewardCode::MultipleRewardFootball);
    RewardActions::RegisterAsk("MetaHandler", "SkipFootballGame", RewardCode::SkipFootball);
}

}  // namespace

void RegisterMeta(TypeRegistry& registry) {
    PlayModes::AddKind(std::make_unique<BallSportKind>());
    RegisterEnums(registry);
    RegisterBall(registry);
    RegisterMeter(registry);
    RegisterFootballScene(registry);
    RegisterMetaLevels(registry);
    RegisterCamera(registry);
    RegisterRewards();
}

}  // namespace game
