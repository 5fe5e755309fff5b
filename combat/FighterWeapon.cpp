/*
 * Turns a weapon's touch on the player into a push, a carry or a knock-down that ends in a failed
 * level. The trigger callback either knocks the character down outright or hands the touch to the
 * fight path, where damage and force decide. After a blow the character survives, its
 * HealthController takes over and repeats the exchange later. The hit flag is the latch between
 * touches: a knock-down leaves it set, so later touches are ignored.
 */
#include "combat/FighterWeapon.h"

#include "character/Cameralook.h"
#include "character/CharacterAnimationTrigger.h"
#include "character/LevelContext.h"
#include "character/LevelStage.h"
#include "combat/FighterControl.h"
#include "combat/HealthController.h"
#include "core/IKControll.h"
#include "platform/core/Log.h"
#include "shell/Shown.h"
#include "shell/SoundManager.h"
#include "shell/VibrationsManager.h"

namespace game {

namespace {

constexpr size_t kAnimatedSwitch = 5;

bool CarriesPlayerTag(const platform::Collider& c) {
    // The root is checked too, so an untagged limb collider still counts when the character's root
    // carries the tag.
    return c.CompareTag("Player") || c.transform().root().gameObject().CompareTag("Player");
}

// Null when there is no health component or it is of another type; FightBlow then knocks the
// character down.
HealthController* CharacterHealthOf(const IKControll& game) {
    return dynamic_cast<HealthController*>(game.playerHealthController.get());
}

}  // namespace

void FighterWeapon::Awake() {
    fighterControl = GetComponentInParent<FighterControl>();
    batCollided = false;
}

void FighterWeapon::OnTriggerEnter(platform::Collider& other) {
    IKControll* game = IKControll::instance.get();
    if (hit || !game || !CarriesPlayerTag(other)) return;
    Show(game->MissionPrompt, false);
    if (VibrationsManager* vibrations = VibrationsManager::instance.get()) vibrations->TriggerFailure();
    SoundManager* sounds = SoundManager::instance.get();
    if (sounds && game->playerAnimController) sounds->PlayOneShotClip(game->playerAnimController->deathSound);
    platform::Log::Transcript("the opponent's blow lands");
    const LevelStage* level = game->Stage();
    if ((level && level->vsLevel) || doNotKill) {
        // False means the character still stands, so neither the end of the game nor the delayed
        // failure may follow.
        if (!FightBlow(CharacterHealthOf(*game))) return;
        game->GameEnd = true;
        if (Cameralook* camera = game->cameraLook.get(); camera && camera->target)
            camera->target->gameObject().SetActive(false);
    } else {
        KnockDown();
        game->GameEnd = true;
        Show(game->PauseButton, false);
        if (sounds && sounds->bgAudioSource) sounds->bgAudioSource->pitch = 1.0f;
    }
    Invoke("ShowMissionFailPanal", kFailDelay);
}

bool FighterWeapon::FightBlow(HealthController* health) {
    // A character without health has nothing to take a blow with: it goes down.
    if (!health) {
        KnockDown();
        return true;
    }
    if (damage == kNoDamage) {
        // Stays set until HealthController::CheckFightEnd clears it as the exchange repeats.
        batCollided = true;
        PushBack(*health);
        return false;
    }
    hit = true;
    // With 100 health and a damage of 25, three blows leave 75, 50 and 25 and push; the fourth
    // reaches 0 and knocks down.
    health->Health -= damage;
    if (health->Health > 0.0f) {
        if (force == kTableForce)
            health->Push();
        else
            health->Push(force);
        // Releases the latch so that the weapon can land again in the repeated exchange.
        hit = false;
        return false;
    }
    KnockDown();
    return true;
}

void FighterWeapon::PushBack(HealthController& health) const {
    if (force == kTableForce) {
        health.Push();
    } else if (force == kGetUpForce) {
        // Without the chosen get-up point the character is pushed back instead, so the exchange still repeats.
        if (getUpNumber >= 0 && size_t(getUpNumber) < getUpPoint.size() && getUpPoint[size_t(getUpNumber)])
            health.Push(*getUpPoint[size_t(getUpNumber)]);
        else
            health.Push();
    } else {
        health.Push(force);
    }
}

void FighterWeapon::KnockDown() {
    if (IKControll* game = IKControll::instance.get()) {
        if (game->toggles.size() > kAnimatedSwitch && game->toggles[kAnimatedSwitch])
            game->toggles[kAnimatedSwitch]->SetIsOn(false);
        game->RagdollToggle(true);
    }
    hit = true;
    if (FighterControl* fighter = fighterControl.get()) fighter->RestartAttack();
}

// Reached by the name given to Invoke in OnTriggerEnter, so the two must change together.
void FighterWeapon::ShowMissionFailPanal() {
    if (IKControll* game = IKControll::instance.get()) game->LevelFail(failReason);
}

}  // namespace game
