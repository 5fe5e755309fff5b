/*
 * Publishes the meta scene's components to the type registry, pairing strings with member pointers
 * so that fields and methods can be reached by name. RegisterMetaScene is the entry point; it
 * passes one registry through three file-local helpers, which cover the controller, the trigger,
 * and the camera together with the animation bridge. The strings do not follow a rename of the C++
 * members, so they have to be kept in step with whatever refers to them.
 */
#include "metascene/MetaSceneRegistration.h"

#include "character/CharacterAnimationTrigger.h"
#include "character/PlayerCamera.h"
#include "metascene/MyCameraLookAt.h"
#include "metascene/MyCharacterAnimationTrigger.h"
#include "metascene/MyIKActionTrigger.h"
#include "metascene/MyMetaIk.h"
#include "platform/scene/TypeRegistry.h"

namespace game {
namespace {

using platform::TypeRegistry;

void RegisterController(TypeRegistry& r) {
    using T = MyMetaIk;
    // Held in a variable because the registration goes on in a second statement below, which adds
    // to this same type.
    auto type = r.Type<T>("MyMetaIk");
    type.Field("playerCamera", &T::playerCamera)
        .Field("cameraLook", &T::cameraLook)
        .Field("levels", &T::levels)
        .Field("levelGames", &T::levelGames)
        .Field("players", &T::players)
        .Field("fightParticles", &T::fightParticles)
        .Field("levelLabel", &T::levelLabel)
        .Field("targetsStart", &T::targetsStart)
        .Field("targetsEnd", &T::targetsEnd)
        .Field("Dummy", &T::Dummy)
        .Field("GameEnd", &T::GameEnd)
        .Method("RagdollToggle", &T::RagdollToggle)
        .Method("Restart", &T::Restart)
        .Method("SwitchLevel", &T::SwitchLevel)
        .Method("SelectCurrentLevel", &T::SelectCurrentLevel);
    // `Method<int>` is used for the methods registered with an int argument; plain `Method` is
    // used for the ones without a template argument.
    type.Field("toggles", &T::toggles).Method<int>("GetToggleInput", &T::GetToggleInput);
}

void RegisterTrigger(TypeRegistry& r) {
    using T = MyIKActionTrigger;
    // The names repeat the members letter for letter, `Paricles` and `invetAxis` included.
    // Respelling a string changes the name the field is registered under, even when the member
    // itself stays as it is.
    r.Type<T>("MyIKActionTrigger")
        .Field("isFinishLine", &T::isFinishLine)
        .Field("animFinishIndex", &T::animFinishIndex)
        .Field("Paricles", &T::Paricles)
        .Field("cameraPosition", &T::cameraPosition)
        .Field("timeToSwitchCameraPosition", &T::timeToSwitchCameraPosition)
        .Field("actionIks", &T::actionIks)
        .Field("animStartIndex", &T::animStartIndex)
        .Field("ikWeight", &T::ikWeight)
        .Field("invetAxis", &T::invetAxis)
        .Field("endTarget", &T::endTarget)
        .Field("triggersRequiredToPerformAction", &T::triggersRequiredToPerformAction)
        .Field("animEndIndex", &T::animEndIndex)
        .Field("resetPos", &T::resetPos)
        .Field("moveX", &T::moveX)
        .Method("CheckTargetComplete", &T::CheckTargetComplete)
        .Method("StartActionExternally", &T::StartActionExternally)
        .Method("ResetCamera", &T::ResetCamera)
        .Method("ShowWinPanel", &T::ShowWinPanel);
}

void RegisterCameraAndBridge(TypeRegistry& r) {
    using C = MyCameraLookAt;
    r.Type<C>("MyCameraLookAt")
        .Field("StartTargets", &C::StartTargets)
        .Field("targets", &C::targets)
        .Field("target", &C::target)
        .Field("speed", &C::speed)
        .Field("lookatTarget", &C::lookatTarget)
        .Method<int>("SetCameraLook", &C::SetCameraLook)
        .Method<int>("SetStartCamera", &C::SetStartCamera);
    using B = MyCharacterAnimationTrigger;
    // `Base` links this entry to CharacterAnimationTrigger, the one parent link recorded here; the
    // other three types are registered without one.
    r.Type<B>("MyCharacterAnimationTrigger")
        .Base<CharacterAnimationTrigger>()
        .Field("actionIks", &B::actionIks)
        .Field("actionIkTargets", &B::actionIkTargets)
        .Field("applySpeed", &B::applySpeed)
        .Field("weight", &B::weight)
        .Field("speed", &B::speed)
        .Method<int>("FreezeAction", &B::FreezeAction)
        .Method<int>("DoAction", &B::DoAction);
}

}  // namespace

// The helpers have internal linkage, so this is their only way to the registry: a new helper has
// no effect until it is called here.
void RegisterMetaScene(TypeRegistry& registry) {
    RegisterController(registry);
    RegisterTrigger(registry);
    RegisterCameraAndBridge(registry);
}

}  // namespace game
