/*
 * Adds the fight level kind to the play modes and describes the three fight components to the type
 * registry, pairing each name string with a member. The strings are separate from the C++ names,
 * so renaming a member leaves its string as it was.
 */
#include "combat/CombatRegistration.h"

#include "combat/FightKind.h"
#include "combat/FighterControl.h"
#include "combat/FighterWeapon.h"
#include "combat/HealthController.h"
#include "core/PlayModes.h"
#include "platform/scene/TypeRegistry.h"

namespace game {

namespace {

// The four methods that FighterControl starts through Invoke appear here under the same strings,
// so keep both spellings in step. State found or built at run time, such as healthController and
// the ragdoll lists, is left out.
void RegisterFighter(platform::TypeRegistry& r) {
    using T = FighterControl;
    r.Type<T>("FighterControl")
        .Field("playerRoot", &T::playerRoot)
        .Field("playerBone", &T::playerBone)
        .Field("Weapon", &T::Weapon)
        .Field("deathClip", &T::deathClip)
        .Field("deathClipMale", &T::deathClipMale)
        .Field("deathClipFemale", &T::deathClipFemale)
        .Field("continueOnDeath", &T::continueOnDeath)
        .Field("animator", &T::animator)
        .Field("attackIndex", &T::attackIndex)
        .Field("attackSpeed", &T::attackSpeed)
        .Field("cameraPosition", &T::cameraPosition)
        .Field("cameraPos", &T::cameraPos)
        .Field("timeToSwitchCameraPosition", &T::timeToSwitchCameraPosition)
        .Field("actionIks", &T::actionIks)
        .Field("FighterSprite", &T::FighterSprite)
        .Field("FighterName", &T::FighterName)
        .Field("genderType", &T::genderType)
        .Field("femaleCharactersName", &T::femaleCharactersName)
        .Method("CheckCharacterGender", &T::CheckCharacterGender)
        .Method("Attack", &T::Attack)
        .Method<bool>("StopAttack", &T::StopAttack)
        .Method<int>("WeaponOnOff", &T::WeaponOnOff)
        .Method("ResetCamera", &T::ResetCamera)
        .Method("CheckFightEnd", &T::CheckFightEnd)
        .Method("ShowMissionCompletePanal", &T::ShowMissionCompletePanal);
}

// The cast picks the Push overload without arguments; the bare name would be ambiguous. maxHealth
// and initialPos are not listed here; FightKind fills them in for a health component it creates.
void RegisterHealth(platform::TypeRegistry& r) {
    using T = HealthController;
    r.Type<T>("HealthController")
        .Field("Health", &T::Health)
        .Field("standAgainTime", &T::standAgainTime)
        .Field("movesIndexes", &T::movesIndexes)
        .Field("movesSpeeds", &T::movesSpeeds)
        .Field("forces", &T::forces)
        .Field("moveSounds", &T::moveSounds)
        .Field("HealthBar", &T::HealthBar)
        .Field("HealthFill", &T::HealthFill)
        .Method("ShowHealth", &T::ShowHealth)
        .Method("Push", static_cast<void (T::*)()>(&T::Push))
        .Method("CheckFightEnd", &T::CheckFightEnd);
}

// The batCollided flag is not listed: it is static, shared by all weapons, and belongs to no
// single component.
void RegisterWeapon(platform::TypeRegistry& r) {
    using T = FighterWeapon;
    r.Type<T>("FighterWeapon")
        .Field("doNotKill", &T::doNotKill)
        .Field("damage", &T::damage)
        .Field("force", &T::force)
        .Field("failReason", &T::failReason)
        .Field("getUpPoint", &T::getUpPoint)
        .Field("getUpNumber", &T::getUpNumber)
        .Method("ShowMissionFailPanal", &T::ShowMissionFailPanal);
}

}  // namespace

void RegisterCombat(platform::TypeRegistry& registry) {
    // Ownership of the new kind passes to PlayModes. Every call hands over another one, so call
    // this once per start-up.
    PlayModes::AddKind(std::make_unique<FightKind>());
    RegisterFighter(registry);
    RegisterHealth(registry);
    RegisterWeapon(registry);
}

}  // namespace game
