/*
 * Carries out what the animation clips ask for, mostly by passing it on to the level's
 * LimbControl, the player's animator and the audio source. DoAction gives the limbs listed in
 * actionIks to the player or takes them back, and FreezeAction stops or resumes the clip around
 * that. The two share the level's state: a completed task turns a freeze into playing on, and a
 * goal already reached turns a hand-over into a take-back. MissionComplete ends the chain by
 * releasing the limbs and finishing the level after a delay.
 */
#include "character/CharacterAnimationTrigger.h"

#include "shell/SoundManager.h"
#include "shell/VibrationsManager.h"
#include "character/ActionHazard.h"
#include "character/ActionIKTrigger.h"
#include "character/Cameralook.h"
#include "character/LevelContext.h"
#include "character/LimbControl.h"
#include "character/LevelStage.h"
#include "platform/animation/FollowTarget.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "shell/Shown.h"

namespace game {

using platform::Vector3;

namespace {

void ShowAll(const CharacterAnimationTrigger::Objects& objects, bool shown) {
    for (const auto& o : objects)
        if (o) o->SetActive(shown);
}

// An index outside the list and an unassigned slot both give null, so callers need only one check.
platform::GameObject* Entry(const CharacterAnimationTrigger::Objects& objects, int index) {
    return index >= 0 && index < int(objects.size()) ? objects[size_t(index)].get() : nullptr;
}

// The goal of the current mini-game action is already reached.
bool MiniGameGoalReached() {
    LevelStage* level = CurrentLevel();
    // Meta-game levels and a negative MiniGameProp never count as reached.
    if (!level || level->isMetaGame || level->MiniGameProp < 0) return false;
    platform::GameObject* end = FirstEndTrigger();
    const ActionIKTrigger* goal = end ? end->GetComponent<ActionIKTrigger>() : nullptr;
    // The match is exact: with 3 required, 3 entries count as reached, but 2 or 4 do not.
    return goal && int(goal->playerTriggers.size()) == goal->triggersRequiredToPerformAction;
}

}  // namespace

void CharacterAnimationTrigger::Start() { audioSource = GetComponent<platform::AudioSource>(); }

void CharacterAnimationTrigger::OnEnable() {
    // Both events are static and outlive a single character, so OnDisable has to remove the same
    // two pairs or a disabled character would still be called.
    LimbControl::ChangePropsOnCharcter.Add(this, &CharacterAnimationTrigger::SetCharacterProps);
    OnCharacterChange.Add(this, &CharacterAnimationTrigger::SelectCharacterSkin);
}

void CharacterAnimationTrigger::OnDisable() {
    LimbControl::ChangePropsOnCharcter.Remove(this, &CharacterAnimationTrigger::SetCharacterProps);
    OnCharacterChange.Remove(this, &CharacterAnimationTrigger::SelectCharacterSkin);
}

void CharacterAnimationTrigger::Update() {
    // FreezeAction clears applySpeed when it freezes; without this check the next frame would
    // write `speed` over the frozen 0.
    if (!applySpeed) return;
    if (auto* animator = GetComponent<platform::Animator>()) animator->SetFloat("ActionSpeed", speed);
}

void CharacterAnimationTrigger::DoAction(int status) {
    LimbControl* control = LevelController();
    if (!control) return;
    Show(control->TryPower, false);
    if (Cameralook* camera = GameplayCamera()) camera->lookAt = status == 0;
    // A mini-game action whose goal is already reached hands nothing over (and says nothing).
    const bool reached = MiniGameGoalReached();
    // When the goal is already reached, the flag is false even for status 1, so each limb is taken
    // back. A limb without an entry in actionIkTargets gets a null goal.
    for (size_t i = 0; i < actionIks.size(); ++i) {
        platform::Ref<platform::Transform> goal = i < actionIkTargets.size() ? actionIkTargets[i] : nullptr;
        control->DoAction(actionIks[i], status == 1 && !reached, goal, weight, inverAxis);
    }
    if (reached) return;
    LevelStage* level = CurrentLevel();
    if (!level || status != 1) return;
    if (level->tutorialIndex != 0) control->ShowTaskTutorial(level->tutorialIndex);
    // The prompt belongs to the hand-over: a take-back (the completion's, or the clip's
    // own at its end) must not bring back a prompt the completion has just cleared.
    if (!level->missionPrompt.empty()) {
        if (control->MissionPromptText) control->MissionPromptText->text = level->missionPrompt;
        Show(control->MissionPrompt, true);
    }
}

void CharacterAnimationTrigger::ResetAction() {
    LimbControl* control = LevelController();
    if (!control) return;
    // The cast relies on the limb values of IKType running from 0 to kLimbCount - 1.
    for (int limb = 0; limb < kLimbCount; ++limb) control->DoAction(IKType(limb), false, &transform(), 0.0f, false);
}

void CharacterAnimationTrigger::ResetPosition() {
    LimbControl* control = LevelController();
    LevelStage* level = CurrentLevel();
    if (!control || !level || !control->playerTransform || !level->playerPosition) return;
    const Vector3 start = level->playerPosition->position();
    const Vector3 at = control->playerTransform->position();
    // With a start point at (0, 1, 0), a character at (2, 1.5, 30) goes to (0, 1, 30), so progress
    // along the track is kept.
    control->playerTransform->SetPosition(Vector3(start.x, start.y, at.z));
}

void CharacterAnimationTrigger::PlayAnimSound() {
    platform::Animator* animator = PlayerAnimator();
    if (!animator || !audioSource) return;
    const int action = animator->GetInteger("Action");
    // Action -1 returns before Stop, so a sound already playing goes on. Zero loops, a positive
    // number plays once, and other negative numbers only stop the sound and vibrate.
    if (action == -1) return;
    SoundManager* sounds = SoundManager::instance.get();
    audioSource->Stop();
    if (action == 0) {
        // Running: the footstep loop.
        if (sounds) audioSource->clip = sounds->GetActionAudioClip(0, genderType);
        audioSource->loop = true;
        audioSource->Play();
        return;
    }
    audioSource->loop = false;
    if (VibrationsManager* vibrations = VibrationsManager::instance.get()) vibrations->TriggerWarning();
    if (action > 0 && sounds)
        if (auto clip = sounds->GetActionAudioClip(action, genderType)) audioSource->PlayOneShot(clip);
}

void CharacterAnimationTrigger::FreezeAction(int speedValue) {
    LevelStage* level = CurrentLevel();
    const bool complete = level && level->TaskComplete;
    // While the task is open, 0 clears applySpeed, sets ActionSpeed to 0 and stills the body. Once
    // the task is complete, the same 0 sets applySpeed and an ActionSpeed of 1, so a late freeze
    // event in the clip cannot hold the character.
    applySpeed = complete || speedValue == 1;
    if (platform::Animator* animator = PlayerAnimator())
        animator->SetFloat("ActionSpeed", complete ? 1.0f : float(speedValue));
    // Listeners are told of resuming as well as freezing, and they run before the body is stopped.
    OnFreezeAction.Invoke();
    if (!applySpeed) HoldStill();
}

// The action waits for the player: the character keeps its pose where it is, however
// long the player takes (without gravity a push left from the run-up would carry it off).
void CharacterAnimationTrigger::HoldStill() {
    if (auto* body = GetComponent<platform::Rigidbody>(); body && !body->isKinematic()) {
        body->SetVelocity(Vector3());
        body->SetAngularVelocity(Vector3());
    }
}

void CharacterAnimationTrigger::SetCharacterProps(int num) {
    if (MinigameProp.empty()) return;
    // Everything is hidden first, so one prop at most stays visible; -1 or a number outside the
    // list leaves none.
    ShowAll(MinigameProp, false);
    if (num == -1) return;
    if (platform::GameObject* prop = Entry(MinigameProp, num)) prop->SetActive(true);
    if (num != 4) return;
    // The special stick also shows the hidden holder prop and puts the character back on its start point.
    if (platform::GameObject* holder = Entry(MinigameProp, 2)) {
        holder->SetActive(true);
        if (auto* mesh = holder->GetComponent<platform::MeshRenderer>()) mesh->SetEnabled(false);
    }
    // The delayed call finds its method by name, so renaming SetPos means changing this string
    // too.
    Invoke("SetPos", 0.3f);
}

void CharacterAnimationTrigger::SelectCharacterSkin(int num) {
    // A number that matches no skin hides them all.
    for (size_t i = 0; i < characterSkins.size(); ++i)
        if (characterSkins[i]) characterSkins[i]->SetActive(int(i) == num);
}

// The regular gloves go off for either value, as only the given props follow `value`.
void CharacterAnimationTrigger::ShowHandProps(const Objects& props, bool value) {
    if (LimbControl* control = LevelController()) Show(control->TryPowerPanel, false);
    ShowAll(props, value);
    DisableRegularGloves();
}

void CharacterAnimationTrigger::ShowClaws(bool value) { ShowHandProps(Claws, value); }
void CharacterAnimationTrigger::ShowKnuckles(bool value) { ShowHandProps(Knuckles, value); }
void CharacterAnimationTrigger::ShowSpringThings(bool value) { ShowHandProps(springThings, value); }
void CharacterAnimationTrigger::DisableRegularGloves() { ShowAll(regularGloves, false); }

void CharacterAnimationTrigger::ExtraHurdleGameComplete() {
    if (auto* obstacle = GetComponentInParent<ScriptedObstacle>()) obstacle->ScriptGameComplete();
}

void CharacterAnimationTrigger::MissionComplete() {
    // The limbs are released at once, while the level itself completes 2 seconds later through the
    // delayed call.
    DoAction(0);
    if (SoundManager* sounds = SoundManager::instance.get(); sounds && sounds->bgAudioSource)
        sounds->bgAudioSource->pitch = 1.0f;
    if (LimbControl* control = LevelController()) Show(control->PauseButton, false);
    Invoke("ShowMissionCompletePanal", 2.0f);
}

void CharacterAnimationTrigger::ShowMissionCompletePanal() {
    // This holds the pose only if the task is not marked complete; otherwise FreezeAction lets the
    // clip play on.
    FreezeAction(0);
    if (LimbControl* control = LevelController()) control->LevelComplete();
}

void CharacterAnimationTrigger::StopFootStepSound() {
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->loop = false;
}

void CharacterAnimationTrigger::SetSphereOnHands() { StartCoroutine(HoldPosition()); }

platform::Sequence CharacterAnimationTrigger::HoldPosition() {
    // The position is read once, when the sequence starts, and written back each frame. Disabling
    // the component ends the loop, and holding again then takes a new call to SetSphereOnHands.
    const Vector3 held = transform().position();
    while (enabled()) {
        transform().SetPosition(held);
        co_await platform::NextFrame();
    }
}

void CharacterAnimationTrigger::ResetRotation() {
    LimbControl* control = LevelController();
    if (!control || !control->playerTransform) return;
    // Only the turn about Y is cleared: (10, 90, 5) becomes (10, 0, 5).
    const Vector3 e = control->playerTransform->eulerAngles();
    control->playerTransform->SetEulerAngles(Vector3(e.x, 0.0f, e.z));
}

void CharacterAnimationTrigger::SetPos() {
    LimbControl* control = LevelController();
    LevelStage* level = CurrentLevel();
    if (!control || !level || !control->playerTransform || !level->playerPosition) return;
    // Z is restored too, unlike in ResetPosition, so the character returns to the start point
    // itself.
    control->playerTransform->SetPosition(level->playerPosition->position());
}

void CharacterAnimationTrigger::RigidbodyX(int) {
    // The mask names rotation only, so it holds no position axis; the argument has no effect.
    if (auto* body = GetComponent<platform::Rigidbody>())
        body->SetConstraints(platform::RigidbodyConstraints::FreezeRotation);
}

void CharacterAnimationTrigger::PickupItem() {
    LevelStage* level = CurrentLevel();
    platform::GameObject* prop = Entry(MinigameProp, 3);
    // The item is the level's second enter trigger, so a list with fewer than two entries leaves
    // nothing to pick up.
    if (!level || !prop || level->actionEnterTriggers.size() < 2 || !level->actionEnterTriggers[1]) return;
    // The item is not reparented: its FollowTarget is pointed at prop 3.
    if (auto* follow = level->actionEnterTriggers[1]->GetComponent<platform::FollowTarget>())
        follow->target = &prop->transform();
}

}  // namespace game
