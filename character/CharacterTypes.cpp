/*
 * Ties the string names of the character components to pointers to their fields and methods, so
 * that scene data, callbacks and calls by name can reach them. RegisterCharacterTypes is the way
 * in; it passes one registry to a file-local helper for each group of types, and nothing is kept
 * here between calls. Each key repeats the spelling of its member, odd spellings included. The
 * compiler checks the member pointers but not the strings, so a member can be renamed in C++ while
 * its key stays as the data knows it.
 */
#include "character/CharacterTypes.h"

#include "character/ActionIKTrigger.h"
#include "character/BreakBridge.h"
#include "character/CameraAndHitPointOffSet.h"
#include "character/Cameralook.h"
#include "character/CharacterAnimationTrigger.h"
#include "character/Drager.h"
#include "character/HandleLink.h"
#include "character/GFCharacter.h"
#include "character/IkTargetMove.h"
#include "character/LevelEventHelpers.h"
#include "character/MouseRotator.h"
#include "character/MultiTargetCamera.h"
#include "character/HitReaction.h"
#include "character/ObjectRotation.h"
#include "character/PlayerCamera.h"
#include "character/PlayerIKSetup.h"
#include "character/TriggerEvent.h"
#include "platform/scene/TypeRegistry.h"

namespace game {
namespace {

void RegisterLimbs(platform::TypeRegistry& r) {
    // The numbers are written by hand, so they must stay equal to the enumerators of IKType. Data
    // that names "rightHand" gets 2 from here; reordering the enum without this list would point
    // it at another limb.
    r.Enum<IKType>("IKType",
                   {{"spine", 0}, {"leftHand", 1}, {"rightHand", 2}, {"leftLeg", 3}, {"rightLeg", 4}});
    // This component sits on the object that a Drager names in ObjectToDrag. HandleLink finds it
    // there and measures its band from this object's position to ikTarget, hiding the band while
    // ikTarget is empty.
    r.Type<IkTargetMove>("IkTargetMove")
        .Field("iKType", &IkTargetMove::iKType)
        .Field("ikTarget", &IkTargetMove::ikTarget)
        .Field("uiTarget", &IkTargetMove::uiTarget)
        .Field("uiEndTarget", &IkTargetMove::uiEndTarget)
        .Field("endTarget", &IkTargetMove::endTarget)
        .Field("dummy", &IkTargetMove::dummy)
        .Field("maxAnimationSpeed", &IkTargetMove::maxAnimationSpeed)
        .Field("minAnimationSpeed", &IkTargetMove::minAnimationSpeed)
        .Field("animator", &IkTargetMove::animator)
        .Method("ResetIK", &IkTargetMove::ResetIK);
    // Only settings have keys; the bounds, the grab offsets and the two drag flags are worked out
    // by Drager at run time. ikWeight starts at 0 and TakeLimb passes it on as it is, so a handle
    // needs a value here before taking hold of it gives SetIKWeight more than 0.
    r.Type<Drager>("Drager")
        .Field("iKType", &Drager::iKType)
        .Field("ObjectToDrag", &Drager::ObjectToDrag)
        .Field("DragOffset", &Drager::DragOffset)
        .Field("ikWeight", &Drager::ikWeight)
        .Field("panalArea", &Drager::panalArea)
        .Field("invertAxis", &Drager::invertAxis)
        .Method("GetBounds", &Drager::GetBounds);
    // The band shows only when it is longer than twice this value: at the default of 12 canvas
    // units, a length of 24 past the handle's rim stays hidden and 25 shows.
    r.Type<HandleLink>("HandleLink").Field("thickness", &HandleLink::thickness);
}

// The template argument of Method, as in Method<int>, names the type of the argument the call
// passes; entries without one take none. The other helpers use the same form, so a changed method
// parameter means a change here too.
void RegisterActionTrigger(platform::TypeRegistry& r) {
    using T = ActionIKTrigger;
    // ResetCamera goes in twice under one key, once without an argument and once with an int. The
    // casts pick the overload, since the bare name would be ambiguous; dropping either entry
    // removes that form of the call by name.
    r.Type<T>("ActionIKTrigger")
        .Field("isFinishLine", &T::isFinishLine)
        .Field("animFinishIndex", &T::animFinishIndex)
        .Field("Paricles", &T::Paricles)
        .Field("MoneyStalks", &T::MoneyStalks)
        .Field("moneyBars", &T::moneyBars)
        .Field("cameraPosition", &T::cameraPosition)
        .Field("cameraPos", &T::cameraPos)
        .Field("timeToSwitchCameraPosition", &T::timeToSwitchCameraPosition)
        .Field("timeToSetNextTask", &T::timeToSetNextTask)
        .Field("fovTarget", &T::fovTarget)
        .Field("actionIks", &T::actionIks)
        .Field("showAdOnInActive", &T::showAdOnInActive)
        .Field("inActiveTime", &T::inActiveTime)
        .Field("animStartIndex", &T::animStartIndex)
        .Field("ikWeight", &T::ikWeight)
        .Field("invetAxis", &T::invetAxis)
        .Field("endTarget", &T::endTarget)
        .Field("triggersRequiredToPerformAction", &T::triggersRequiredToPerformAction)
        .Field("animEndIndex", &T::animEndIndex)
        .Field("resetPos", &T::resetPos)
        .Field("resetRot", &T::resetRot)
        .Field("moveX", &T::moveX)
        .Field("moveY", &T::moveY)
        .Field("moveYVal", &T::moveYVal)
        .Field("moveZ", &T::moveZ)
        .Field("midTrigger", &T::midTrigger)
        .Field("UponTaskComplete", &T::UponTaskComplete)
        .Field("UponNexTaskStarted", &T::UponNexTaskStarted)
        .Method("StartActionExternally", &T::StartActionExternally)
        .Method("SetLevelTask", &T::SetLevelTask)
        .Method("ShowMissionCompletePanal", &T::ShowMissionCompletePanal)
        .Method("ResetCamera", static_cast<void (T::*)()>(&T::ResetCamera))
        .Method<int>("ResetCamera", static_cast<void (T::*)(int)>(&T::ResetCamera))
        .Method<std::string>("ShowDebug", &T::ShowDebug);
}

void RegisterAnimationBridge(platform::TypeRegistry& r) {
    // Plain data with fields and no methods, so it goes in through Struct rather than Type, ahead
    // of the component below.
    r.Struct<SpecialPowers>("SpecialPowers")
        .Field("powerName", &SpecialPowers::powerName)
        .Field("powerItems", &SpecialPowers::powerItems);
    using T = CharacterAnimationTrigger;
    // genderType matters outside this component: GFCharacter::SetCharacter reads it to choose the
    // companion's look, and a value other than Female counts as male there. DoAction takes an int
    // here, while the entry of the same name on GFCharacter takes nothing.
    r.Type<T>("CharacterAnimationTrigger")
        .Field("actionIks", &T::actionIks)
        .Field("actionIkTargets", &T::actionIkTargets)
        .Field("applySpeed", &T::applySpeed)
        .Field("weight", &T::weight)
        .Field("speed", &T::speed)
        .Field("inverAxis", &T::inverAxis)
        .Field("MinigameProp", &T::MinigameProp)
        .Field("PowerParticles", &T::PowerParticles)
        .Field("powers", &T::powers)
        .Field("regularGloves", &T::regularGloves)
        .Field("specialPowers", &T::specialPowers)
        .Field("ballPoint", &T::ballPoint)
        .Field("bowPoint", &T::bowPoint)
        .Field("quiverPoint", &T::quiverPoint)
        .Field("arrowPoint", &T::arrowPoint)
        .Field("genderType", &T::genderType)
        .Field("deathSound", &T::deathSound)
        .Field("characterSkins", &T::characterSkins)
        .Field("Claws", &T::Claws)
        .Field("Knuckles", &T::Knuckles)
        .Field("springThings", &T::springThings)
        .Method<int>("DoAction", &T::DoAction)
        .Method("ResetAction", &T::ResetAction)
        .Method("ResetPosition", &T::ResetPosition)
        .Method("PlayAnimSound", &T::PlayAnimSound)
        .Method<int>("FreezeAction", &T::FreezeAction)
        .Method<int>("SetCharacterProps", &T::SetCharacterProps)
        .Method<int>("SelectCharacterSkin", &T::SelectCharacterSkin)
        .Method<bool>("ShowClaws", &T::ShowClaws)
        .Method<bool>("ShowKnuckles", &T::ShowKnuckles)
        .Method<bool>("ShowSpringThings", &T::ShowSpringThings)
        .Method("DisableRegularGloves", &T::DisableRegularGloves)
        .Method("MissionComplete", &T::MissionComplete)
        .Method("ShowMissionCompletePanal", &T::ShowMissionCompletePanal)
        .Method("StopFootStepSound", &T::StopFootStepSound)
        .Method("SetSphereOnHands", &T::SetSphereOnHands)
        .Method("ResetRotation", &T::ResetRotation)
        .Method("SetPos", &T::SetPos)
        .Method<int>("RigidbodyX", &T::RigidbodyX)
        .Method("PickupItem", &T::PickupItem)
        .Method("ExtraHurdleGameComplete", &T::ExtraHurdleGameComplete);
}

void RegisterRig(platform::TypeRegistry& r) {
    using T = PlayerIKSetup;
    r.Type<T>("PlayerIKSetup")
        .Field("playerRoot", &T::playerRoot)
        .Field("playerRootBone", &T::playerRootBone)
        .Field("defaultCameraTarget", &T::defaultCameraTarget)
        .Field("playerIK", &T::playerIK)
        .Field("playerAnimator", &T::playerAnimator)
        .Field("playerAnimController", &T::playerAnimController)
        .Field("rootbonepos", &T::rootbonepos)
        .Field("bonesIks", &T::bonesIks)
        .Field("handsTarget", &T::handsTarget)
        .Field("eyePoint", &T::eyePoint)
        .Field("Rig", &T::Rig)
        .Field("twoBoneIKConstraint", &T::twoBoneIKConstraint)
        .Field("EmotionShowingPoint", &T::EmotionShowingPoint)
        .Field("EmotinalCanvas", &T::EmotinalCanvas)
        .Field("EmotionParticles", &T::EmotionParticles)
        .Field("forceDirection", &T::forceDirection)
        .Method<bool>("RagdollOn", &T::RagdollOn)
        .Method<bool>("RagdollColidersOnOff", &T::RagdollColidersOnOff)
        .Method("SetHandsOnHandle", &T::SetHandsOnHandle);
}

// The four camera components each get their own alias, since one name cannot stand for two types
// in the same scope. Only Cameralook lists methods; the other three are set up through their
// fields and offer nothing to call by name.
void RegisterCameras(platform::TypeRegistry& r) {
    using L = Cameralook;
    // Start targets, targets and default target come in three sets: the plain names, the Old ones
    // and the New ones. They are nine separate keys, and each fills only its own member, so data
    // for one set does not fill another.
    r.Type<L>("Cameralook")
        .Field("fixedTarget", &L::fixedTarget)
        .Field("StartTargets", &L::StartTargets)
        .Field("targets", &L::targets)
        .Field("defaultTarget", &L::defaultTarget)
        .Field("StartTargetsOld", &L::StartTargetsOld)
        .Field("targetsOld", &L::targetsOld)
        .Field("defaultTargetOld", &L::defaultTargetOld)
        .Field("StartTargetsNew", &L::StartTargetsNew)
        .Field("targetsNew", &L::targetsNew)
        .Field("defaultTargetNew", &L::defaultTargetNew)
        .Field("movingTarget", &L::movingTarget)
        .Field("dragAreas", &L::dragAreas)
        .Field("speed", &L::speed)
        .Field("lookAt", &L::lookAt)
        .Field("dummy", &L::dummy)
        .Field("fovTarget", &L::fovTarget)
        .Method<int>("SetCameraLook", &L::SetCameraLook)
        .Method<platform::Ref<platform::Transform>>("SetCameraPos", &L::SetCameraPos)
        .Method<int>("SetStartCamera", &L::SetStartCamera)
        .Method("SetCameraPoints", &L::SetCameraPoints)
        .Method("ResetLook", &L::ResetLook);
    using V = CameraAndHitPointOffSet;
    r.Type<V>("CameraAndHitPointOffSet")
        .Field("OffSets", &V::OffSets)
        .Field("dragAreaIndex", &V::dragAreaIndex)
        .Field("DragArea", &V::DragArea)
        .Field("leftView", &V::leftView)
        .Field("targetRotation", &V::targetRotation);
    using P = PlayerCamera;
    r.Type<P>("PlayerCamera")
        .Field("target", &P::target)
        .Field("distance", &P::distance)
        .Field("height", &P::height)
        .Field("smoothX", &P::smoothX)
        .Field("follow", &P::follow)
        .Field("SlowFollow", &P::SlowFollow)
        .Field("fixedTarget", &P::fixedTarget)
        .Field("FollowSpeed", &P::FollowSpeed)
        .Field("rotationSpeed", &P::rotationSpeed);
    using M = MultiTargetCamera;
    r.Type<M>("MultiTargetCamera")
        .Field("offSet", &M::offSet)
        .Field("smoothTime", &M::smoothTime)
        .Field("minZoom", &M::minZoom)
        .Field("maxZoom", &M::maxZoom)
        .Field("zoomLimiter", &M::zoomLimiter)
        .Field("camera", &M::camera);
}

void RegisterTriggerEvent(platform::TypeRegistry& r) {
    using T = TriggerEvent;
    using TransformRef = platform::Ref<platform::Transform>;
    // ResetCamera has a single entry here, taking an int; in these tables the form without an
    // argument belongs to ActionIKTrigger. Methods listed with TransformRef need a reference to a
    // Transform, while DestroyGO needs one to a GameObject.
    r.Type<T>("TriggerEvent")
        .Field("startEvent", &T::startEvent)
        .Field("delayEvent", &T::delayEvent)
        .Field("isTriggerEnterEvent", &T::isTriggerEnterEvent)
        .Field("triggerEnterEvent", &T::triggerEnterEvent)
        .Field("isAnyTriggerInvoke", &T::isAnyTriggerInvoke)
        .Field("anyTriggerEvent", &T::anyTriggerEvent)
        .Field("isTagTriggerInvoke", &T::isTagTriggerInvoke)
        .Field("triggerTag", &T::triggerTag)
        .Field("tagTriggerEvent", &T::tagTriggerEvent)
        .Field("playerAnim", &T::playerAnim)
        .Field("NPCTransform", &T::NPCTransform)
        .Method<float>("DelayEventTrigger", &T::DelayEventTrigger)
        .Method<platform::Ref<platform::GameObject>>("DestroyGO", &T::DestroyGO)
        .Method<bool>("changeGravity", &T::changeGravity)
        .Method("ChangeGetUpPoint", &T::ChangeGetUpPoint)
        .Method<std::string>("PrintString", &T::PrintString)
        .Method<int>("ResetCamera", &T::ResetCamera)
        .Method<float>("ResetCamFOV", &T::ResetCamFOV)
        .Method("StopPlayer", &T::StopPlayer)
        .Method("ResumePlayer", &T::ResumePlayer)
        .Method("PlayerWalkEnable", &T::PlayerWalkEnable)
        .Method("PlayerRunEnable", &T::PlayerRunEnable)
        .Method("PlayerIdle", &T::PlayerIdle)
        .Method<std::string>("SetPlayerAnimation", &T::SetPlayerAnimation)
        .Method<bool>("SwitchTurnAxis", &T::SwitchTurnAxis)
        .Method<float>("SetPlayAnimSpeed", &T::SetPlayAnimSpeed)
        .Method<float>("TurnPlayerAngle_Yaxis", &T::TurnPlayerAngle_Yaxis)
        .Method<TransformRef>("TurnNPCAngle_YAxis", &T::TurnNPCAngle_YAxis)
        .Method("StopGame", &T::StopGame)
        .Method<float>("SetPlayerScale", &T::SetPlayerScale)
        .Method<TransformRef>("SetPlayerPosition", &T::SetPlayerPosition)
        .Method<TransformRef>("SetNPCTargetPos", &T::SetNPCTargetPos)
        .Method<TransformRef>("SetNPCPos", &T::SetNPCPos)
        .Method<int>("SetSpeicalProp", &T::SetSpeicalProp)
        .Method("SetSphereOnHands", &T::SetSphereOnHands);
}

void RegisterCompanion(platform::TypeRegistry& r) {
    using T = GFCharacter;
    // animator, actionIndex and actionSpeed have keys, but Start overwrites them: the animator
    // with the one on the companion's own object, the other two from startActionIndex and
    // startAtionSpeed. Change those start fields to change the opening animation. characterDone
    // and the drawn look are run-time state without keys, and ActionCompleted has no entry, so
    // this table does not offer it by name.
    r.Type<T>("GFCharacter")
        .Field("animator", &T::animator)
        .Field("actionIndex", &T::actionIndex)
        .Field("actionSpeed", &T::actionSpeed)
        .Field("startActionIndex", &T::startActionIndex)
        .Field("startAtionSpeed", &T::startAtionSpeed)
        .Field("actionSound", &T::actionSound)
        .Field("actionProp", &T::actionProp)
        .Field("endActionIndex", &T::endActionIndex)
        .Field("endActionSpeed", &T::endActionSpeed)
        .Field("EndParticles", &T::EndParticles)
        .Field("maleCharacters", &T::maleCharacters)
        .Field("femaleCharacters", &T::femaleCharacters)
        .Method("SetCharacter", &T::SetCharacter)
        .Method("DoAction", &T::DoAction)
        .Method("PlaySound", &T::PlaySound);
}

// PlayMySound, AnimTrigger, DeactivateByTime and BreakBridge each offer one method to call by
// name; the other four components in this group only take settings.
void RegisterLevelHelpers(platform::TypeRegistry& r) {
    r.Type<PlayMySound>("PlayMySound").Field("mySound", &PlayMySound::mySound).Method("PlaySound", &PlayMySound::PlaySound);
    r.Type<AnimTrigger>("AnimTrigger").Field("trigger", &AnimTrigger::trigger).Method("Trigger", &AnimTrigger::Trigger);
    r.Type<CameraLookAt>("CameraLookAt").Field("target", &CameraLookAt::target).Field("m_camera", &CameraLookAt::m_camera);
    r.Type<DeactivateByTime>("DeactivateByTime")
        .Field("DeactivateTime", &DeactivateByTime::DeactivateTime)
        .Method("DeactivateThis", &DeactivateByTime::DeactivateThis);
    r.Type<DestroyMe>("DestroyMe").Field("Time", &DestroyMe::Time).Field("destroyImediate", &DestroyMe::destroyImediate);
    r.Type<BreakBridge>("BreakBridge")
        .Field("centerPoint", &BreakBridge::centerPoint)
        .Field("pieces", &BreakBridge::pieces)
        .Field("soundsOfBreaking", &BreakBridge::soundsOfBreaking)
        .Method("BreakPieces", &BreakBridge::BreakPieces);
    using M = MouseRotator;
    r.Type<M>("MouseRotator")
        .Field("rotationRange", &M::rotationRange)
        .Field("rotationSpeed", &M::rotationSpeed)
        .Field("dampingTime", &M::dampingTime)
        .Field("autoZeroVerticalOnMobile", &M::autoZeroVerticalOnMobile)
        .Field("autoZeroHorizontalOnMobile", &M::autoZeroHorizontalOnMobile)
        .Field("relative", &M::relative);
    r.Type<ObjectRotation>("ObjectRotation")
        .Field("rotationSpeed", &ObjectRotation::rotationSpeed)
        .Field("rotationClamp", &ObjectRotation::rotationClamp);
}

// Hit is the entry to call by name, and it acts once: the private hit_ flag blocks repeats until
// OnEnable clears it. That flag, the swing clock and the rest rotation have no keys, because
// OnEnable sets them afresh.
void RegisterProps(platform::TypeRegistry& r) {
    using H = HitReaction;
    // Several fields also act as switches in Hit: a swing of 0 starts no swing, a slowMotionTime
    // of 0 skips the slow motion, and whole gives way to pieces only when both are set. For a body
    // at the prop's middle, push 6 and lift 3 give a velocity of 6 along the ground and 3 upward.
    // An empty shake falls back to the CameraShake on the gameplay camera.
    r.Type<H>("HitReaction")
        .Field("bodies", &H::bodies)
        .Field("push", &H::push)
        .Field("lift", &H::lift)
        .Field("spin", &H::spin)
        .Field("swing", &H::swing)
        .Field("whole", &H::whole)
        .Field("pieces", &H::pieces)
        .Field("burst", &H::burst)
        .Field("shake", &H::shake)
        .Field("slowMotionTime", &H::slowMotionTime)
        .Field("slowMotionScale", &H::slowMotionScale)
        .Field("sound", &H::sound)
        .Method("Hit", &H::Hit);
}

}  // namespace

// The helpers sit in an unnamed namespace, so they can be reached only from this file, and a new
// one has no effect until it has a line here. The registry is borrowed and filled in place, and
// this has to run before anything looks these names up.
void RegisterCharacterTypes(platform::TypeRegistry& registry) {
    RegisterLimbs(registry);
    RegisterActionTrigger(registry);
    RegisterAnimationBridge(registry);
    RegisterRig(registry);
    RegisterCameras(registry);
    RegisterTriggerEvent(registry);
    RegisterCompanion(registry);
    RegisterLevelHelpers(registry);
    RegisterProps(registry);
}

}  // namespace game
