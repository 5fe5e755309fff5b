/*
 * Binds the text names of the folder's components, fields and methods to their C++ members, and
 * adds the hurdle kind to the play modes. RegisterHurdles is the entry point and calls three
 * helpers, grouped as hurdles, projectiles and powers. The names are plain strings, so renaming a
 * member in C++ leaves its registered name as it was, and the two must be kept matched by hand.
 */
#include "hurdles/HurdlesRegistration.h"

#include "core/PlayModes.h"
#include "hurdles/AttackingHurdle.h"
#include "hurdles/Bullet.h"
#include "hurdles/BulletPath.h"
#include "hurdles/ExtraHurdle.h"
#include "hurdles/HurdleKind.h"
#include "hurdles/PlayerPowers.h"
#include "hurdles/PowerPickup.h"
#include "hurdles/PowerPickupTimer.h"
#include "hurdles/ShooterControl.h"
#include "hurdles/TryNewPowerPanel.h"

namespace game {

namespace {

void RegisterHurdleTypes(platform::TypeRegistry& r) {
    using A = AttackingHurdle;
    // `movedPlayer` is not registered, so it starts from its C++ default of false. The
    // ActionHazard overrides are not listed either; they are reached through that C++ interface.
    r.Type<A>("AttackingHurdle")
        .Field("hit", &A::hit)
        .Field("attackSpeed", &A::attackSpeed)
        .Field("force", &A::force)
        .Field("animator", &A::animator)
        .Field("failReason", &A::failReason)
        .Field("GiveMeAnotherChance", &A::GiveMeAnotherChance)
        .Field("standingPoint", &A::standingPoint)
        .Method("Attack", &A::Attack)
        .Method("GiveMeAChance", &A::GiveMeAChance)
        .Method("ShowMissionFailPanal", &A::ShowMissionFailPanal);
    using E = ExtraHurdle;
    // StartAnim is reachable by name with an int, and HurdleKind::OnStart also calls it directly
    // with 1. The template argument of Method gives the parameter type and has to match the
    // member's signature.
    r.Type<E>("ExtraHurdle")
        .Field("enableAnim", &E::enableAnim)
        .Field("scriptAnim", &E::scriptAnim)
        .Field("noGravity", &E::noGravity)
        .Field("sceneCamera", &E::sceneCamera)
        .Field("animIndex", &E::animIndex)
        .Field("sound", &E::sound)
        .Field("snapPositionPlayer", &E::snapPositionPlayer)
        .Field("snapPositionCamera", &E::snapPositionCamera)
        .Field("cameraPosition", &E::cameraPosition)
        .Field("Paricles", &E::Paricles)
        .Field("GlassPieces", &E::GlassPieces)
        .Method<int>("StartAnim", &E::StartAnim)
        .Method("StartScript", &E::StartScript)
        .Method("PlaySound", &E::PlaySound)
        .Method<int>("SwitchCamera", &E::SwitchCamera)
        .Method("AlertPlayer", &E::AlertPlayer)
        .Method("GameComplete", &E::GameComplete)
        .Method("ShowMissionCompletePanal", &E::ShowMissionCompletePanal);
}

void RegisterProjectileTypes(platform::TypeRegistry& r) {
    using B = Bullet;
    // Push is the one method here that takes an argument, a transform reference. `startingpos`,
    // `Player` and `movedPlayer` are left out and so cannot be set by name through this table.
    r.Type<B>("Bullet")
        .Field("ImStone", &B::ImStone)
        .Field("hit", &B::hit)
        .Field("killThePlayer", &B::killThePlayer)
        .Field("target", &B::target)
        .Field("speed", &B::speed)
        .Field("failReason", &B::failReason)
        .Field("animator", &B::animator)
        .Field("initialPosition", &B::initialPosition)
        .Field("standingAgainPoint", &B::standingAgainPoint)
        .Field("fighterControl", &B::fighterControl)
        .Method<platform::Ref<platform::Transform>>("Push", &B::Push)
        .Method("CheckFightEnd", &B::CheckFightEnd)
        .Method("HelloG", &B::HelloG)
        .Method("SetHitFalse", &B::SetHitFalse)
        .Method("ShowMissionFailPanal", &B::ShowMissionFailPanal)
        .Method("setPositionToOriginal", &B::setPositionToOriginal);
    // `meshRenderer` is not registered; only the two materials are.
    r.Type<BulletPath>("BulletPath").Field("green", &BulletPath::green).Field("red", &BulletPath::red);
    r.Type<ShooterControl>("ShooterControl");
}

void RegisterPowerTypes(platform::TypeRegistry& r) {
    // The numbers are written out by hand, so "Claws" stands for 2 whatever the order of this
    // list. Adding or renumbering a PowerType value means changing this table too.
    r.Enum<PowerType>("PowerType", {{"SimpleGloves", 0}, {"GolfStick1", 1}, {"Claws", 2}, {"Knuckles", 3},
                                    {"Springs", 4}, {"TreasureBox", 5}, {"BaseBallBat", 6}});
    r.Struct<UiToActivate>("UiToActivate")
        .Field("powerType", &UiToActivate::powerType)
        .Field("objects", &UiToActivate::objects);
    using P = PlayerPowers;
    // PlayerPowers schedules ShowGadgets and HideAnim by these same strings through Invoke, so a
    // name changed here must change there as well. `camPos` is not listed because ShowPowerAnim
    // fills it while the game runs.
    r.Type<P>("PlayerPowers")
        .Field("GadgetsTime", &P::GadgetsTime)
        .Field("ResetTime", &P::ResetTime)
        .Method("ShowPowerAnim", &P::ShowPowerAnim)
        .Method("ShowPowerAnimRingFight", &P::ShowPowerAnimRingFight)
        .Method("ShowGadgets", &P::ShowGadgets)
        .Method("HideAnim", &P::HideAnim);
    r.Type<PowerPickup>("PowerPickup")
        .Field("powerType", &PowerPickup::powerType)
        .Field("levelTask", &PowerPickup::levelTask);
    r.Type<PowerPickupTimer>("PowerPickupTimer").Field("timerFill", &PowerPickupTimer::timerFill);
    using T = TryNewPowerPanel;
    // The casts on EnableMe and SetTypesWRTPowerUPs pick the signature that takes an int, which is
    // needed wherever a method name is overloaded.
    r.Type<T>("TryNewPowerPanel")
        .Field("AllUi", &T::AllUi)
        .Field("adNum", &T::adNum)
        .Field("uiNum", &T::uiNum)
        .Field("localPowerType", &T::localPowerType)
        .Method<int>("EnableMe", static_cast<void (T::*)(int)>(&T::EnableMe))
        .Method("DeactivateAllObj", &T::DeactivateAllObj)
        .Method<int>("SetTypesWRTPowerUPs", static_cast<void (T::*)(int)>(&T::SetTypesWRTPowerUPs))
        .Method("OnPressingGetPowerUp", &T::OnPressingGetPowerUp)
        .Method("GiveTreasue", &T::GiveTreasue)
        .Method("OnPressingGolfButton", &T::OnPressingGolfButton);
}

}  // namespace

// Each call hands a new HurdleKind over to PlayModes, which takes ownership through the
// unique_ptr, so this belongs in start-up and should run once.
void RegisterHurdles(platform::TypeRegistry& registry) {
    PlayModes::AddKind(std::make_unique<HurdleKind>());
    RegisterHurdleTypes(registry);
    RegisterProjectileTypes(registry);
    RegisterPowerTypes(registry);
}

}  // namespace game
