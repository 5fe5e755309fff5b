/*
 * Gives the ball games' types to the type registry, pairing quoted names with C++ types, field
 * pointers and method pointers. RegisterMeta is the one function visible outside; it adds the ball
 * sport kind, then runs the helpers of the unnamed namespace, some of which run further helpers.
 * The last step ties the football scene's reward codes to actions on MetaHandler. The compiler
 * checks the member pointers but not the quoted names, so a renamed member keeps its old
 * registered name until the string is changed too.
 */
#include "meta/MetaRegistration.h"

#include "core/PlayModes.h"
#include "core/RewardSpeedoMeter.h"
#include "meta/AudioManager.h"
#include "meta/BallCameraController.h"
#include "meta/BallPhysics.h"
#include "meta/BallSportKind.h"
#include "meta/BowlingArrow.h"
#include "meta/BowlingBall.h"
#include "meta/BowlingEffect.h"
#include "meta/CanvasFollow.h"
#include "meta/FireEffect.h"
#include "meta/FireParticle.h"
#include "meta/HelicopterAnim.h"
#include "meta/SimulateFire.h"
#include "meta/SmokeFadingEffect.h"
#include "meta/WaterParticle.h"
#include "meta/GolfBall.h"
#include "meta/GolfBallDrag.h"
#include "meta/GolfDrag.h"
#include "meta/GolfPortalEffect.h"
#include "meta/UIDebugger.h"
#include "meta/WaterCannon.h"
#include "meta/MetaHandler.h"
#include "meta/MetaItems.h"
#include "meta/MetaLevel.h"
#include "meta/MetaLevelHolder.h"
#include "meta/MetaLevelLoader.h"
#include "meta/RestartBtn.h"
#include "meta/TrailSystem.h"
#include "meta/MetaManager.h"
#include "meta/SpeedoMeter.h"
#include "meta/ThrowTrigger.h"
#include "meta/TrajectoryLineController.h"
#include "meta/UIManager.h"
#include "shell/DoFade.h"
#include "meta/WiggleEffect.h"
#include "platform/core/Log.h"
#include "platform/scene/TypeRegistry.h"
#include "services/RewardActions.h"

namespace game {
namespace {

using platform::TypeRegistry;

// Names and numbers are typed by hand and must be kept in step with the enum declarations: a new
// or reordered enumerator changes nothing here by itself. The numbering differs between enums, so
// a raw integer means something only together with its enum.
void RegisterEnums(TypeRegistry& r) {
    // These are not the animator's numbers. Golf is 1 here, but MetaManager::AnimationSet turns it
    // into 2, and Bowling goes from 2 to 3.
    r.Enum<MetaGameType>("MetaGameType", {{"Football", 0}, {"Golf", 1}, {"Bowling", 2}});
    // BasketBall takes 2 and BowlingBall 3, while Bowling in MetaGameType is 2; casting that enum
    // to this one would turn bowling into basketball. The spelling differs as well: FootBall here,
    // Football above.
    r.Enum<BallType>("BallType", {{"FootBall", 0}, {"GolfBall", 1}, {"BasketBall", 2}, {"BowlingBall", 3}});
    r.Enum<SpeedoMeter::SpeedoMeterStatus>("SpeedoMeterStatus", {{"Good", 0}, {"Average", 1}, {"Bad", 2}});
    // Golf is 0 here and 1 in MetaGameType. MetaLevelHolder defaults to Golf, so a holder whose
    // currMeta is never set behaves as a golf level.
    r.Enum<MetaLevelHolder::MetaHolderName>("MetaHolderName", {{"Golf", 0}, {"FireBrigade", 1}});
    r.Enum<FireParticle::ParticlePos>("ParticlePos", {{"Front", 0}, {"Back", 1}, {"Right", 2}, {"Left", 3}});
    r.Enum<AudioManager::SoundName>("SoundName", {{"FootBallHitSound", 0},
                                                  {"FootBallCrowdSound", 1},
                                                  {"AwwSound", 2},
                                                  {"ShortWin", 3},
                                                  {"GameEndMusic", 4}});
}

void RegisterBall(TypeRegistry& r) {
    using T = BallPhysics;
    // The OnBallHit event is not among the names; MetaManager subscribes to it in code. Field
    // trunOnParticles and method TrunOnParticles differ only in the case of the first letter, so
    // take care which of the two a name refers to.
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
    // Registered by name alone, with no fields or methods; a field added to the class stays
    // unknown to the registry until it is chained on here.
    r.Type<ThrowTrigger>("ThrowTrigger");
    r.Type<TrajectoryLineController>("TrajectoryLineController")
        .Field("ballTransform", &TrajectoryLineController::ballTransform)
        .Field("targetTransform", &TrajectoryLineController::targetTransform)
        .Field("lineRenderer", &TrajectoryLineController::lineRenderer);
}

// The meter's status enum is registered apart from it, in RegisterEnums, so a change to the
// statuses has to be made there. This is a different class from RewardSpeedoMeter, which comes
// from core.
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
    // rewardSpeedoMeter may stay unset: the claim action in RegisterRewards tests it and takes
    // another path when it is null. SkipFootballGame is also named as text in RegisterRewards, so
    // renaming that method means changing the string in both places, while SkipLevelFootball is
    // called there directly and the compiler would catch the change.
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

// Both nested structs go in ahead of the component that holds them as fields. Their own methods
// are not registered; the component's ResetToActual and StartLevel are, and these forward to the
// golf and the fire brigade struct.
void RegisterHolder(TypeRegistry& r) {
    using G = MetaLevelHolder::GolfHolder;
    // A value given to ikTriggerActualPos does not last in a golf level that has a trigger: Hide
    // overwrites it with the trigger's position when the holder is enabled, and ResetToActual
    // restores from that.
    r.Struct<G>("GolfHolder")
        .Field("ikTrigger", &G::ikTrigger)
        .Field("golfPos", &G::golfPos)
        .Field("ikTriggerActualPos", &G::ikTriggerActualPos);
    using F = MetaLevelHolder::FireBrigadeHolder;
    // shouldGo is run-time state and is not registered: it has to be false until StartLevel,
    // because LateStep keeps the start panel hidden only while it is false. The private
    // startToken_ cannot be named from this function.
    r.Struct<F>("FireBrigadeHolder")
        .Field("startCameraPos", &F::startCameraPos)
        .Field("centerPoint", &F::centerPoint)
        .Field("desriedPov", &F::desriedPov)
        .Field("frontPov", &F::frontPov)
        .Field("backPov", &F::backPov)
        .Field("camOffSet", &F::camOffSet)
        .Field("followSpeed", &F::followSpeed)
        .Field("helicopterOffSet", &F::helicopterOffSet)
        .Field("onWinToTurnOff", &F::onWinToTurnOff)
        .Field("onWinTurnOn", &F::onWinTurnOn);
    using H = MetaLevelHolder;
    r.Type<H>("MetaLevelHolder")
        .Field("currMeta", &H::currMeta)
        .Field("golfHolder", &H::golfHolder)
        .Field("fireBrigadeHolder", &H::fireBrigadeHolder)
        .Method("ResetToActual", &H::ResetToActual)
        .Method("StartLevel", &H::StartLevel);
}

void RegisterUi(TypeRegistry& r) {
    using G = UIManager::GolfMetaUI;
    r.Struct<G>("GolfMetaUI")
        .Field("golfPanel", &G::golfPanel)
        .Field("golfBalls", &G::golfBalls)
        .Field("attemptsTxt", &G::attemptsTxt);
    using B = UIManager::BowlingMetaUI;
    r.Struct<B>("BowlingMetaUI")
        .Field("shootBtn", &B::shootBtn)
        .Field("bowlingPanel", &B::bowlingPanel)
        .Field("pins", &B::pins)
        .Field("attemptsTxt", &B::attemptsTxt);
    using F = UIManager::FireBrigadeMetaUI;
    // A fire brigade level uses panel from its first frame, and tutHand from StartLevel until
    // three seconds after the start event.
    r.Struct<F>("FireBrigadeMetaUI")
        .Field("fadePanel", &F::fadePanel)
        .Field("panel", &F::panel)
        .Field("tutHand", &F::tutHand);
    // The field names mix two spellings, golfUi and bowlingUi against fireBrigadeUI, and the
    // strings follow the members exactly. OnGameStart is not registered; the fire brigade holder
    // subscribes to it in code and keeps the token for removal.
    r.Type<UIManager>("UIManager")
        .Field("levelCompletePanel", &UIManager::levelCompletePanel)
        .Field("startBtn", &UIManager::startBtn)
        .Field("golfUi", &UIManager::golfUi)
        .Field("bowlingUi", &UIManager::bowlingUi)
        .Field("fireBrigadeUI", &UIManager::fireBrigadeUI)
        .Method("OnGameWin", &UIManager::OnGameWin);
}

// Called from RegisterGolf, so adding it to the list in RegisterMeta would register these types
// twice.
void RegisterGolfDrags(TypeRegistry& r) {
    using V = GolfBallDrag::Vector6;
    // The struct is nested in GolfBallDrag but goes in as plain Vector6. All helpers fill the same
    // registry, so another nested struct with this short name would need a different string.
    r.Struct<V>("Vector6")
        .Field("up", &V::up)
        .Field("down", &V::down)
        .Field("right", &V::right)
        .Field("left", &V::left)
        .Field("forward", &V::forward)
        .Field("backward", &V::backward);
    using D = GolfBallDrag;
    r.Type<D>("GolfBallDrag")
        .Field("golfLayerMask", &D::golfLayerMask)
        .Field("m_clampVec", &D::m_clampVec)
        .Field("m_speed", &D::m_speed)
        .Field("m_releaseSpeed", &D::m_releaseSpeed)
        .Field("m_releaseCurve", &D::m_releaseCurve)
        .Field("m_mat", &D::m_mat)
        .Field("m_greenColor", &D::m_greenColor)
        .Field("m_yellowColor", &D::m_yellowColor)
        .Field("m_redColor", &D::m_redColor);
    // GolfBallDrag and GolfDrag are separate types with no registered field name in common; check
    // which one an object carries before changing a drag setting.
    r.Type<GolfDrag>("GolfDrag")
        .Field("ball", &GolfDrag::ball)
        .Field("dragSpeed", &GolfDrag::dragSpeed)
        .Field("maxDragDistance", &GolfDrag::maxDragDistance);
}

void RegisterGolf(TypeRegistry& r) {
    using B = GolfBall;
    // Names such as rb, actionIks and animEndIndex also appear on BallPhysics, but each type's
    // chain lists its own, so a rename has to be made in both chains. cameraPosition and cameraPos
    // are two different fields of this one class and are easily confused.
    r.Type<B>("GolfBall")
        .Field("target", &B::target)
        .Field("launchAngle", &B::launchAngle)
        .Field("launchForce", &B::launchForce)
        .Field("rb", &B::rb)
        .Field("ballCollider", &B::ballCollider)
        .Field("cameraPosition", &B::cameraPosition)
        .Field("cameraPos", &B::cameraPos)
        .Field("timeToSwitchCameraPosition", &B::timeToSwitchCameraPosition)
        .Field("cameraSpeed", &B::cameraSpeed)
        .Field("actionIks", &B::actionIks)
        .Field("triggersRequiredToPerformAction", &B::triggersRequiredToPerformAction)
        .Field("animEndIndex", &B::animEndIndex)
        .Field("objsToShowOnHit", &B::objsToShowOnHit)
        .Field("objsToShowOnWin", &B::objsToShowOnWin)
        .Field("yardCanvas", &B::yardCanvas)
        .Field("yardTxt", &B::yardTxt)
        .Field("displayDelay", &B::displayDelay)
        .Field("yards", &B::yards)
        .Method("Launch", &B::Launch)
        .Method("CheckTargetComplete", &B::CheckTargetComplete);
    using P = GolfPortalEffect::PortalConfig;
    r.Struct<P>("PortalConfig")
        .Field("obj", &P::obj)
        .Field("targetScale", &P::targetScale)
        .Field("initialScale", &P::initialScale)
        .Field("delay", &P::delay)
        .Field("duration", &P::duration)
        .Field("ease", &P::ease);
    using E = GolfPortalEffect;
    // delay exists on two levels, once in each PortalConfig and once on the effect itself, both
    // registered under the same name. A value therefore has to be placed on the right level to
    // affect the intended one.
    r.Type<E>("GolfPortalEffect")
        .Field("effectConfigs", &E::effectConfigs)
        .Field("delay", &E::delay)
        .Field("endDelay", &E::endDelay)
        .Field("useLoop", &E::useLoop)
        .Field("onComplete", &E::onComplete)
        .Method("PlayPortalEffect", &E::PlayPortalEffect)
        .Method("DoInitialScaling", &E::DoInitialScaling);
    r.Type<CanvasFollow>("CanvasFollow")
        .Field("ballTransform", &CanvasFollow::ballTransform)
        .Field("offset", &CanvasFollow::offset);
    r.Type<UIDebugger>("UIDebugger").Field("percentage", &UIDebugger::percentage);
    RegisterGolfDrags(r);
}

// Called from RegisterBowling. MetaLevelLoader is registered here and not in RegisterMetaLevels,
// despite its name.
void RegisterBowlingPieces(TypeRegistry& r) {
    using A = BowlingArrow;
    // min and max are the arrow's own fields; ClampVal registers the same two names for the water
    // cannon, and the two pairs are unrelated.
    r.Type<A>("BowlingArrow")
        .Field("smoothSpeed", &A::smoothSpeed)
        .Field("min", &A::min)
        .Field("max", &A::max)
        .Field("moveRight", &A::moveRight)
        .Field("target", &A::target)
        .Field("offSet", &A::offSet)
        .Method("OnStart", &A::OnStart)
        .Method("DoStartSetup", &A::DoStartSetup);
    using P = BowlingEffect::PinEffect;
    // A pin's entry matches PortalConfig in initialScale, delay, duration and ease but has no
    // targetScale, so data for one struct does not fit the other.
    r.Struct<P>("PinEffect")
        .Field("initialScale", &P::initialScale)
        .Field("delay", &P::delay)
        .Field("duration", &P::duration)
        .Field("ease", &P::ease)
        .Field("transform", &P::transform)
        .Field("meshCollider", &P::meshCollider)
        .Field("rb", &P::rb);
    r.Type<BowlingEffect>("BowlingEffect")
        .Field("pinsEffect", &BowlingEffect::pinsEffect)
        .Field("pinsStartDelay", &BowlingEffect::pinsStartDelay)
        .Method("PlayEffect", &BowlingEffect::PlayEffect);
    r.Type<TrailSystem>("TrailSystem")
        .Field("pointA", &TrailSystem::pointA)
        .Field("pointB", &TrailSystem::pointB)
        .Field("trailRenderer", &TrailSystem::trailRenderer);
    r.Type<RestartBtn>("RestartBtn");
    // No include carries this class's name; its declaration arrives through one of the other
    // headers, so removing an include that looks unused can break this line.
    r.Type<StartCameras>("StartCameras");
    // MetaLevelLoader::Start reads both fields once, stores the level and loads the scene, so they
    // have to be filled before its first frame. Left alone, they are -1 and MainMenu.
    r.Type<MetaLevelLoader>("MetaLevelLoader")
        .Field("metaLevel", &MetaLevelLoader::metaLevel)
        .Field("sceneName", &MetaLevelLoader::sceneName);
}

void RegisterBowling(TypeRegistry& r) {
    using B = BowlingBall;
    // Instance_OnGameStart has a registered name here, unlike the fire brigade holder's method of
    // the same name, which is attached to the UI's start event in code. The chain repeats several
    // BallPhysics names, among them targetPosition, initialVelocity and StartBallMovement, for a
    // type of its own.
    r.Type<B>("BowlingBall")
        .Field("targetPosition", &B::targetPosition)
        .Field("initialVelocity", &B::initialVelocity)
        .Field("rb", &B::rb)
        .Field("arrow", &B::arrow)
        .Field("bowlingPov", &B::bowlingPov)
        .Field("playerPov", &B::playerPov)
        .Field("logoPov", &B::logoPov)
        .Field("trail", &B::trail)
        .Field("bowlingAnim", &B::bowlingAnim)
        .Field("particles", &B::particles)
        .Method("PlayPinsAnim", &B::PlayPinsAnim)
        .Method("Instance_OnGameStart", &B::Instance_OnGameStart)
        .Method("StartBallMovement", &B::StartBallMovement)
        .Method("SayNoToLookAt", &B::SayNoToLookAt);
    RegisterBowlingPieces(r);
}

void RegisterFireEffects(TypeRegistry& r) {
    using E = FireEffect;
    r.Type<E>("FireEffect")
        .Field("meshTransform", &E::meshTransform)
        .Field("particleSystem", &E::particleSystem)
        .Field("poolSize", &E::poolSize);
    using F = SimulateFire;
    r.Type<F>("SimulateFire")
        .Field("scaleSpeed", &F::scaleSpeed)
        .Field("scaleAmplitude", &F::scaleAmplitude)
        .Field("scaleFrequency", &F::scaleFrequency);
    using S = SimulateSmoke;
    // The settings carry the names of SimulateFire's without the scale prefix, so data copied from
    // one to the other needs its field names changed. SimulateSmoke, too, has no include under its
    // own name.
    r.Type<S>("SimulateSmoke")
        .Field("speed", &S::speed)
        .Field("amplitude", &S::amplitude)
        .Field("frequency", &S::frequency);
    using M = SmokeFadingEffect;
    r.Type<M>("SmokeFadingEffect")
        .Field("fireParticle", &M::fireParticle)
        .Field("fadeSpeed", &M::fadeSpeed)
        .Field("noiseScale", &M::noiseScale)
        .Field("particleLifetime", &M::particleLifetime)
        .Field("smokeParticleSystem", &M::smokeParticleSystem);
}

void RegisterFireBrigade(TypeRegistry& r) {
    using V = WaterCannon::ClampVal;
    r.Struct<V>("ClampVal").Field("min", &V::min).Field("max", &V::max);
    using C = WaterCannon;
    // canShoot is not registered. The fire brigade holder turns it on in code when the game
    // starts, so this chain offers no way to set it by name.
    r.Type<C>("WaterCannon")
        .Field("xMoveSpeed", &C::xMoveSpeed)
        .Field("yMouseSpeed", &C::yMouseSpeed)
        .Field("xClamp", &C::xClamp)
        .Field("yClamp", &C::yClamp)
        .Field("waterLaser", &C::waterLaser);
    using H = HelicopterAnim;
    // waterCannon is a field here and on BallCameraController, while MetaLevelHolder takes the
    // cannon from WaterCannon::Instance(). Replacing the cannon object means looking at all three.
    r.Type<H>("HelicopterAnim")
        .Field("blades", &H::blades)
        .Field("tailRotator", &H::tailRotator)
        .Field("bladeRotationSpeed", &H::bladeRotationSpeed)
        .Field("tailRotatorRotationSpeed", &H::tailRotatorRotationSpeed)
        .Field("anim", &H::anim)
        .Field("waterCannon", &H::waterCannon)
        .Field("parent", &H::parent)
        .Field("meshes", &H::meshes)
        .Method("PlayAnim", &H::PlayAnim)
        .Method("OnBecameVisibleHelicopter", &H::OnBecameVisibleHelicopter)
        .Method("OpenWaterCannon", &H::OpenWaterCannon);
    using W = WaterParticle;
    r.Type<W>("WaterParticle")
        .Field("smokePf", &W::smokePf)
        .Field("fillBar", &W::fillBar)
        .Field("totalCount", &W::totalCount)
        .Field("count", &W::count);
    r.Type<FireParticle>("FireParticle").Field("pos", &FireParticle::pos);
    RegisterFireEffects(r);
}

void RegisterMetaLevels(TypeRegistry& r) {
    using M = MetaManager;
    // The registered methods take no argument; SetMetaGameType and OnBallHitGoal do, and are left
    // to callers in code. Anim_Param has to name an integer parameter of the player's animator,
    // since PerformInitialSetup writes the animation set to it. tabToStartBtn and camTransform may
    // stay unset, as they are tested before use, and an unset playerAnimator is looked up by tag.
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
    // The holder and UI helpers run from here, which is why RegisterMeta does not call them
    // itself.
    RegisterHolder(r);
    RegisterUi(r);
    // Both props are hidden in Awake whatever state they were set up in; the bowling ball comes
    // back when the start button is pressed in a bowling game.
    r.Type<MetaItems>("MetaItems").Field("golfStick", &MetaItems::golfStick).Field("bowlingBall", &MetaItems::bowlingBall);
    r.Type<MetaLevel>("MetaLevel").Field("particles", &MetaLevel::particles).Field("loseParticles", &MetaLevel::loseParticles);
}

void RegisterCamera(TypeRegistry& r) {
    // The wiggle types go in from the smallest part up to the effect. Time and Range are
    // registered on both structs, so a value is identified by struct and field name together.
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
    // SetCanMove and SetWarpParticleState use Method<bool>, the form to copy for another method
    // with a bool argument. cameraWrapParticles and SetWarpParticleState differ in spelling, Wrap
    // against Warp, and the strings follow the code. Some of these methods, such as
    // PlayFireBrigadeCutScene, are also called directly by MetaLevelHolder, so a change of
    // behaviour reaches both routes.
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
        .Method<bool>("SetWarpParticleState", &C::SetWarpParticleState)
        .Method("DoFinalGolfPos", &C::DoFinalGolfPos)
        .Method("PlayGolfCutScene", &C::PlayGolfCutScene)
        .Method("PlayFireBrigadeCutScene", &C::PlayFireBrigadeCutScene)
        .Method("FireBrigade_SetInitialCamera", &C::FireBrigade_SetInitialCamera)
        .Method("FireBrigade_StartRotating", &C::FireBrigade_StartRotating)
        .Method("FireBrigade_SetCameraToFrontPov", &C::FireBrigade_SetCameraToFrontPov)
        .Method("FireBrigade_SetCameraToBackPov", &C::FireBrigade_SetCameraToBackPov);
}

// The football scene's controller, while one lives.
void OnFootball(RewardCode code, std::function<void(MetaHandler&)> action) {
    // The template argument selects MetaHandler, so an action receives the handler by reference
    // and needs no null test. The action is moved on, since this function has no further use for
    // it.
    RewardActions::RegisterOn<MetaHandler>(code, "football scene", std::move(action));
}

// Once per table: a second registration of the types leaves the actions as they are.
void RegisterRewards() {
    // One code stands for the whole set: if MultipleRewardFootball already has an action, the skip
    // action and both asks are passed over too. A registration added below shares this check,
    // while one placed above it would run on every call.
    if (RewardActions::Has(RewardCode::MultipleRewardFootball)) return;
    // The lambdas capture nothing and get the handler as an argument, so they keep no pointer to a
    // scene object after its scene is gone.
    OnFootball(RewardCode::MultipleRewardFootball, [](MetaHandler& h) {
        if (h.rewardSpeedoMeter)
            h.rewardSpeedoMeter->GetMultipleRewardFootball();
        else
            RewardPanel::Claim(&h);  // a needle bar: its multiplier stays in force
    });
    OnFootball(RewardCode::SkipFootball, [](MetaHandler& h) { h.SkipLevelFootball(); });
    // Type and method are given as text, which the compiler cannot check against the classes. A
    // renamed method needs its string changed here, or the pair no longer names it.
    RewardActions::RegisterAsk("RewardSpeedoMeter", "VideoMultipleRewardFootball", RewardCode::MultipleRewardFootball);
    // The ask and the action use different methods: SkipFootballGame is paired with the code, and
    // SkipLevelFootball is what the code's action calls.
    RewardActions::RegisterAsk("MetaHandler", "SkipFootballGame", RewardCode::SkipFootball);
}

}  // namespace

// Five helpers are not called here because others run them: RegisterHolder and RegisterUi from
// RegisterMetaLevels, RegisterGolfDrags from RegisterGolf, RegisterBowlingPieces from
// RegisterBowling and RegisterFireEffects from RegisterFireBrigade. A new helper has to be called
// here or from one of those already called, or its types stay unregistered.
void RegisterMeta(TypeRegistry& registry) {
    // The kind is created here, and its ownership passes to PlayModes with the unique_ptr.
    PlayModes::AddKind(std::make_unique<BallSportKind>());
    RegisterEnums(registry);
    RegisterBall(registry);
    RegisterMeter(registry);
    RegisterFootballScene(registry);
    RegisterMetaLevels(registry);
    RegisterCamera(registry);
    RegisterGolf(registry);
    RegisterBowling(registry);
    RegisterFireBrigade(registry);
    // This step takes no registry: the actions go to RewardActions, whose table may already hold
    // them from an earlier call.
    RegisterRewards();
}

}  // namespace game
