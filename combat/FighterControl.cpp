/*
 * Runs an opponent through a fight: it strikes, is touched by the player, and then reels, falls or
 * is beaten. Collisions and triggers both end in CheckTargetComplete, which picks the outcome by
 * whether a health component exists and how much health is left. The dead flag closes the opponent
 * to further touches, even after a blow it survives, until CheckFightEnd reopens it for the next
 * exchange. Delayed steps run by name through Invoke on this object, so they must come due before
 * KnockOut's timed removal.
 */
#include "combat/FighterControl.h"

#include "character/ActionIKTrigger.h"
#include "character/Cameralook.h"
#include "character/CharacterAnimationTrigger.h"
#include "character/LevelContext.h"
#include "character/LevelStage.h"
#include "combat/FighterWeapon.h"
#include "combat/HealthController.h"
#include "core/IKControll.h"
#include "core/LevelManager.h"
#include "platform/animation/CameraShake.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/scene/Objects.h"
#include "services/Data_Corvane.h"
#include "shell/Shown.h"
#include "shell/SoundManager.h"

#include <algorithm>
#include <cctype>

namespace game {

using platform::Vector3;

namespace {

constexpr float kHitEffectLife = 2.0f;

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which plain char can yield for non-ASCII letters.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The root is checked too, so a limb without the tag still counts as the player when its topmost
// parent has it.
bool CarriesPlayerTag(const platform::GameObject& object) {
    return object.CompareTag("Player") || object.transform().root().gameObject().CompareTag("Player");
}

void SetMusicPitch(float pitch) {
    if (SoundManager* sounds = SoundManager::instance.get(); sounds && sounds->bgAudioSource)
        sounds->bgAudioSource->pitch = pitch;
}

void RestartShakeAbove(const platform::GameObject& object) {
    if (auto* shake = object.GetComponentInParent<platform::CameraShake>()) {
        shake->SetEnabled(false);
        shake->SetEnabled(true);
    }
}

CharacterAnimationTrigger* Character() {
    LimbControl* control = LevelController();
    return control ? control->playerAnimController.get() : nullptr;
}

ActionIKTrigger* FirstEnterTrigger(const LevelStage& level) {
    const auto& enter = level.actionEnterTriggers;
    return !enter.empty() && enter.front() ? enter.front()->GetComponent<ActionIKTrigger>() : nullptr;
}

}  // namespace

void FighterControl::Awake() {
    // Taken on creation rather than on the first frame: the action's start may wake a
    // hidden opponent and make it strike before its first frame.
    animator = GetComponent<platform::Animator>();
    healthController = GetComponent<HealthController>();
}

void FighterControl::OnEnable() {
    // DeathClip adds one before use, so -1 makes clip 0 the first.
    deathClipIdx = -1;
    Invoke("CheckCharacterGender", kGenderCheckDelay);
}

// Male unless an active child's name contains a listed name, ignoring case: an entry "Girl"
// matches a child called "girl_02". Hidden children are skipped, so the visible model decides.
void FighterControl::CheckCharacterGender() {
    genderType = CharacterGenderType::Male;
    for (int i = 0; i < transform().childCount(); ++i) {
        const platform::GameObject& child = transform().GetChild(i)->gameObject();
        if (!child.activeSelf()) continue;
        const std::string name = Lower(child.name);
        for (const std::string& female : femaleCharactersName)
            if (name.find(Lower(female)) != std::string::npos) {
                genderType = CharacterGenderType::Female;
                return;
            }
    }
}

// Takes the clips in turn: with three, the calls give 0, 1, 2, 0. An empty list gives null, and
// KnockOut then falls back to deathClip.
std::shared_ptr<platform::AudioClip> FighterControl::DeathClip() {
    const auto& clips = genderType == CharacterGenderType::Female ? deathClipFemale : deathClipMale;
    if (clips.empty()) return nullptr;
    int next = deathClipIdx + 1;
    if (next >= int(clips.size())) next = 0;
    deathClipIdx = next;
    return clips[size_t(next)];
}

float FighterControl::CurrentSpeed() const {
    return healthController ? healthController->MoveSpeed(attackIndex) : attackSpeed;
}

// With a health component, attackIndex is a position in its move tables, which supply the
// animator's move number, speed and sound. Without one, attackIndex is itself the move number and
// attackSpeed the speed.
void FighterControl::Attack() {
    if (!animator) return;
    if (HealthController* health = healthController.get()) {
        animator->SetFloat("AttackSpeed", health->MoveSpeed(attackIndex));
        animator->SetInteger("Attack", health->MoveIndex(attackIndex));
        auto* voice = GetComponent<platform::AudioSource>();
        if (auto sound = health->MoveSound(attackIndex); voice && sound) voice->PlayOneShot(sound);
        return;
    }
    animator->SetFloat("AttackSpeed", attackSpeed);
    animator->SetInteger("Attack", attackIndex);
}

void FighterControl::StopAttack(bool status) {
    // Half of the current move's speed, worked out anew on each call, so repeated resumes do not
    // keep halving it: a speed of 1 always gives 0.5.
    if (animator) animator->SetFloat("AttackSpeed", status ? 0.0f : CurrentSpeed() * 0.5f);
}

void FighterControl::RestartAttack() {
    attackIndex = 0;
    attackSpeed = 1.0f;
    Attack();
}

void FighterControl::RepeatExchange() {
    // Cleared before the task repeats, since a leftover flag would make CheckTargetComplete ignore
    // the next touch on a one-hit opponent.
    FighterWeapon::batCollided = false;
    if (auto* level = dynamic_cast<LevelManager*>(CurrentLevel())) level->RepeatTask();
}

// Only 1 turns the weapon's collider on; every other number turns it off.
void FighterControl::WeaponOnOff(int status) {
    if (!Weapon) return;
    if (auto* collider = Weapon->GetComponent<platform::Collider>()) collider->SetEnabled(status == 1);
}

platform::Transform* FighterControl::WeaponPoint() const { return Weapon ? &Weapon->transform() : nullptr; }

void FighterControl::ResetCamera() {
    Cameralook* camera = GameplayCamera();
    if (camera) camera->fovTarget = 60.0f;
    SetMusicPitch(1.0f);
    if (camera) camera->SetCameraLook(cameraPosition);
}

void FighterControl::OnCollisionEnter(platform::Collision& collision) {
    if (!collision.gameObject) return;
    // A collision may carry no contacts, and front() on an empty list is undefined, so the other
    // object's position stands in.
    const Vector3 point =
        collision.contacts.empty() ? collision.gameObject->transform().position() : collision.contacts.front().point;
    Touched(*collision.gameObject, point);
}

void FighterControl::OnTriggerEnter(platform::Collider& other) {
    Touched(other.gameObject(), other.transform().position());
}

// The character's position is reset on each player touch, even one that CheckTargetComplete then
// ignores because dead is set.
void FighterControl::Touched(platform::GameObject& by, Vector3 point) {
    if (!CarriesPlayerTag(by)) return;
    if (CharacterAnimationTrigger* character = Character()) character->ResetPosition();
    CheckTargetComplete(point, by);
}

void FighterControl::CheckTargetComplete(Vector3 point, platform::GameObject& by) {
    if (dead) return;
    if (LimbControl* control = LevelController()) {
        Show(control->MissionPrompt, false);
        control->HideTaskTutorials();
    }
    if (LevelStage* level = CurrentLevel()) level->TaskComplete = true;
    if (!healthController) {
        // Right after a bat blow a one-hit opponent stands; the touch is not a hit.
        if (FighterWeapon::batCollided) return;
        HitOneShotOpponent(point, by);
    } else {
        HitWithHealth(point, by);
    }
    // Set after a survivable hit as well, so that several limbs touching in one blow take health
    // only once.
    dead = true;
}

void FighterControl::HitOneShotOpponent(Vector3 point, platform::GameObject& by) {
    platform::Log::Transcript(FighterName + " knocked out");
    FallAndThrow(by);
    ExchangeEnd(point);
}

// Takes one hit's damage and picks one of three endings. Health of exactly zero counts as beaten,
// because only values above zero reel back. At zero, continueOnDeath moves the level on to its
// next task, while otherwise the win panel follows.
void FighterControl::HitWithHealth(Vector3 point, platform::GameObject& by) {
    RestartShakeAbove(by);
    HealthController& health = *healthController;
    health.Health -= kDamagePerHit;
    health.ShowHealth();
    platform::Log::Transcript(FighterName + " hit, health " + std::to_string(int(health.Health)));
    if (health.Health > 0.0f) {
        ReelBack(point);
    } else if (continueOnDeath) {
        FallAndThrow(by);
        ExchangeEnd(point);
    } else {
        Beaten();
    }
}

// KnockOut must come before the push: it frees the bones from kinematic mode, and a kinematic body
// does not respond to forces.
void FighterControl::FallAndThrow(platform::GameObject& by) {
    Show(Weapon, false);
    RestartShakeAbove(by);
    KnockOut();
    if (playerBone)
        playerBone->AddForceAtPosition(transform().forward() * kKnockOutThrow * float(Data_Corvane::power),
                                       transform().position(), platform::ForceMode::Impulse);
}

// The opponent stays standing: it is pushed against its own forward direction and plays the
// reaction for the current attackIndex. The index moves on only in CheckFightEnd, after
// standAgainTime, so the animation and the force belong to the same move.
void FighterControl::ReelBack(Vector3 point) {
    HealthController& health = *healthController;
    if (animator) animator->SetInteger("TakeDamage", attackIndex);
    if (auto* body = GetComponent<platform::Rigidbody>())
        body->AddForceAtPosition(-transform().forward() * health.ForceAt(attackIndex), transform().position(),
                                 platform::ForceMode::Impulse);
    CharacterTakesLimbsBack(0);
    if (Cameralook* camera = GameplayCamera()) camera->lookAt = false;
    SpawnHitEffect(point);
    Invoke("CheckFightEnd", health.standAgainTime);
}

// The final fall: unlike FallAndThrow, its push is not scaled by Data_Corvane::power, and no
// further task is set. The win panel is invoked on this object, so kWinPanelDelay has to stay
// below kRemoveAfter or the panel is lost with it.
void FighterControl::Beaten() {
    Cameralook* camera = GameplayCamera();
    if (camera) camera->fovTarget = 60.0f;
    SetMusicPitch(1.0f);
    if (camera) camera->SetCameraLook(kBeatenCameraView);
    Show(healthController->HealthBar, false);
    Show(Weapon, false);
    KnockOut();
    if (playerBone)
        playerBone->AddForceAtPosition(transform().forward() * kKnockOutThrow, transform().position(),
                                       platform::ForceMode::Impulse);
    CharacterTakesLimbsBack(-1);
    SetMusicPitch(1.0f);
    if (LimbControl* control = LevelController()) Show(control->PauseButton, false);
    Invoke("ShowMissionCompletePanal", kWinPanelDelay);
}

void FighterControl::CharacterTakesLimbsBack(int action) {
    CharacterAnimationTrigger* character = Character();
    if (character) character->PlayAnimSound();
    SetPlayerAction(action);
    if (!character) return;
    // The limbs are handed over before DoAction, which is called without them and so has to find
    // them already in place.
    character->actionIks = actionIks;
    character->applySpeed = true;
    character->DoAction(0);
}

// Changes the root from a solid fighter into a still marker and lets the bones fall. The animator
// is switched off because it would go on posing the bones against the physics.
void FighterControl::KnockOut() {
    if (auto* own = GetComponent<platform::Collider>()) own->SetTrigger(true);
    // The root no longer stands on anything: it stays where it was while the ragdoll falls.
    if (auto* body = GetComponent<platform::Rigidbody>()) body->SetKinematic(true);
    if (animator) animator->SetEnabled(false);
    if (auto* voice = GetComponent<platform::AudioSource>()) {
        auto cry = DeathClip();
        if (!cry) cry = deathClip;
        if (cry) voice->PlayOneShot(cry);
    }
    // Only schedules the removal, so the rest of the method and the delayed calls still have a
    // live object.
    platform::Destroy(&gameObject(), kRemoveAfter);
    Rigidbodys.clear();
    Colliders.clear();
    // Without a playerRoot there are no bones to free; the lists stay empty and the fighter is
    // simply removed later.
    if (!playerRoot) return;
    for (platform::Rigidbody* body : playerRoot->GetComponentsInChildren<platform::Rigidbody>()) {
        body->SetKinematic(false);
        Rigidbodys.push_back(body);
    }
    for (platform::Collider* collider : playerRoot->GetComponentsInChildren<platform::Collider>()) {
        collider->SetEnabled(true);
        Colliders.push_back(collider);
    }
}

// Gives the limbs back and sets the level's next task at once, unlike ReelBack, which leaves that
// to the delayed CheckFightEnd. The camera returns after timeToSwitchCameraPosition, which must be
// shorter than kRemoveAfter to take effect.
void FighterControl::ExchangeEnd(Vector3 point) {
    CharacterAnimationTrigger* character = Character();
    if (character) character->PlayAnimSound();
    SetPlayerAction(0);
    Invoke("ResetCamera", timeToSwitchCameraPosition);
    if (Cameralook* camera = GameplayCamera()) camera->lookAt = true;
    if (character) {
        character->applySpeed = true;
        character->actionIks = actionIks;
        character->DoAction(0);
    }
    if (LevelStage* level = CurrentLevel()) level->SetTask();
    SpawnHitEffect(point);
}

void FighterControl::SpawnHitEffect(Vector3 point) const {
    IKControll* game = IKControll::instance.get();
    if (!game || !game->fightParticles) return;
    platform::GameObject* effect =
        platform::Instantiate(*game->fightParticles, point, platform::Quaternion::identity);
    // A copy takes over the template's active state, so it is switched on in case the template is
    // kept hidden.
    effect->SetActive(true);
    platform::Destroy(effect, kHitEffectLife);
}

// Stands the opponent up where its body ended and opens the next exchange. With the first child of
// playerRoot at (0.4, 0.2, 7) and a starting height of 0, the root goes to (0, 0, 7).
void FighterControl::CheckFightEnd() {
    auto* level = dynamic_cast<LevelManager*>(CurrentLevel());
    if (!level) return;
    if (healthController && playerRoot && playerRoot->childCount() > 0)
        transform().SetPosition(
            Vector3(0.0f, healthController->initialPos.y, playerRoot->GetChild(0)->position().z));
    // The finished trigger is hidden before SetTask, after which the front of the list may be a
    // different one.
    if (!level->actionEnterTriggers.empty() && level->actionEnterTriggers.front())
        level->actionEnterTriggers.front()->SetActive(false);
    level->SetTask();
    ActionIKTrigger* enter = FirstEnterTrigger(*level);
    if (enter) actionIks = enter->actionIks;
    // Raised before the action starts, because starting it makes the opponent strike and the
    // strike reads this index.
    ++attackIndex;
    auto* weapon = Weapon ? Weapon->GetComponent<FighterWeapon>() : nullptr;
    if (weapon && weapon->force == FighterWeapon::kGetUpForce && animator) {
        animator->SetInteger("TakeDamage", attackIndex);
        animator->SetFloat("AttackSpeed", attackSpeed * 0.25f);
    }
    // Both flags must be cleared before the action starts, or the touches of the new exchange
    // would be ignored or find the task already complete.
    dead = false;
    level->TaskComplete = false;
    if (enter) enter->StartActionExternally();
    if (Cameralook* camera = GameplayCamera()) camera->lookAt = false;
}

void FighterControl::ShowMissionCompletePanal() {
    if (IKControll* game = IKControll::instance.get()) game->LevelComplete();
}

void FighterControl::AddGetUpPoint() {
    // The count lives on the weapon, so a fighter without one ignores the call.
    if (auto* weapon = Weapon ? Weapon->GetComponent<FighterWeapon>() : nullptr) ++weapon->getUpNumber;
}

}  // namespace game
