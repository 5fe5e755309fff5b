/*
 * Handles a hurdle's strike from the start of the action to its outcome. ActionStarted turns the
 * ragdoll colliders on and sets the animation speed; a touch then reaches OnTriggerEnter, which
 * chooses between a coroutine that carries the character back and a knock-down followed by a
 * delayed level failure. The failing branch sets hit to block further strikes, while the other one
 * switches the hurdle's own collider off for the length of the carry.
 */
#include "hurdles/AttackingHurdle.h"

#include "character/CharacterAnimationTrigger.h"
#include "character/LevelContext.h"
#include "character/PlayerIKSetup.h"
#include "core/IKControll.h"
#include "core/LevelManager.h"
#include "hurdles/HurdleSteps.h"
#include "platform/animation/CameraShake.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ik/FullBodyBipedIK.h"
#include "platform/physics/Rigidbody.h"
#include "shell/Shown.h"
#include "shell/SoundManager.h"
#include "shell/VibrationsManager.h"

namespace game {

void AttackingHurdle::Start() { Controller(); }

// Taken from the parents when first needed: the action may wake a hurdle before its first frame.
platform::Animator* AttackingHurdle::Controller() {
    if (!animator) animator = GetComponentInParent<platform::Animator>();
    return animator.get();
}

void AttackingHurdle::Attack() {
    if (platform::Animator* a = Controller()) a->SetFloat("AttackSpeed", attackSpeed);
}

void AttackingHurdle::ActionStarted() {
    hurdle::SetRagdollColliders(true);
    Attack();
}

void AttackingHurdle::ActionCompleted() {
    attackSpeed = 1.0f;
    Attack();
    hurdle::SetRagdollColliders(false);
}

void AttackingHurdle::OnTriggerEnter(platform::Collider& other) {
    if (hit || !hurdle::IsBodyPart(other)) return;
    IKControll* game = hurdle::Game();
    if (game) Show(game->MissionPrompt, false);
    if (VibrationsManager* vibrations = VibrationsManager::instance.get()) vibrations->TriggerFailure();
    // This branch returns before hit is set, so the hurdle can strike again on the next try.
    if (GiveMeAnotherChance == kAnotherChance) {
        GiveMeAChance();
        return;
    }
    SoundManager* sounds = SoundManager::instance.get();
    if (sounds && game && game->playerAnimController) sounds->PlayOneShotClip(game->playerAnimController->deathSound);
    KnockDown(other);
    hit = true;
    if (platform::Animator* a = Controller()) a->SetFloat("AttackSpeed", 1.0f);
    platform::Log::Transcript("a hurdle knocks the character down");
    Invoke("ShowMissionFailPanal", kFailDelay);
}

void AttackingHurdle::KnockDown(platform::Collider& part) {
    hurdle::KnockDownCharacter();
    platform::Time::timeScale = kSlowMotion;
    IKControll* game = hurdle::Game();
    // The offset from the hurdle to the part is not normalised, so a part farther away is pushed
    // harder: with a force of 100, a part 0.2 units away gets an impulse of 20, pointing away from
    // the hurdle. A force of zero skips the push and takes the collapse below.
    if (force != 0) {
        if (auto* body = part.GetComponent<platform::Rigidbody>())
            body->AddForceAtPosition((part.transform().position() - transform().position()) * float(force),
                                     part.transform().position(), platform::ForceMode::Impulse);
        return;
    }
    // No push: the character collapses where it stands.
    if (!game) return;
    if (game->playerIKSetup) game->playerIKSetup->RagdollOn(true);
    // The IK and the animator are switched off so that they do not go on posing the bones the
    // ragdoll now moves.
    if (game->playerIK) game->playerIK->SetEnabled(false);
    if (game->playerAnimator) game->playerAnimator->SetEnabled(false);
}

void AttackingHurdle::GiveMeAChance() {
    ++chancesGiven;
    // Keeps the hurdle from striking the character again while it is being carried; MovePlayer
    // switches the collider back on after the carry.
    if (auto* own = GetComponent<platform::Collider>()) own->SetEnabled(false);
    IKControll* game = hurdle::Game();
    if (game) game->HideTaskTutorials();
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayOneShotClip(sounds->tapeRewind);
    if (game && game->playerAnimator) {
        if (game->playerAnimController) game->playerAnimController->applySpeed = true;
        game->playerAnimator->SetTrigger("fallBack");
        game->playerAnimator->SetInteger("Action", -2);
    }
    // The character runs back into the action on its own feet: its body parts rest until it starts again.
    hurdle::SetRagdollColliders(false);
    if (LevelManager* level = hurdle::Level()) level->ChangeStateOfActionEnterTriggers(true);
    platform::Log::Transcript("a hurdle strikes: another chance");
    // movedPlayer stays true for as long as the carry runs, so a second strike in that time cannot
    // start another coroutine.
    if (!movedPlayer && standingPoint) StartCoroutine(MovePlayer(standingPoint->position()));
}

platform::Sequence AttackingHurdle::MovePlayer(platform::Vector3 pos) {
    movedPlayer = true;
    IKControll* game = hurdle::Game();
    if (game && game->playerAnimController) game->playerAnimController->DoAction(0);
    if (game && game->player)
        if (auto* shake = game->player->GetComponent<platform::CameraShake>()) shake->Shake();
    co_await hurdle::CarryCharacter(pos, kCarryDuration, kCarryLongest);
    // Back on its feet the character runs into the action again.
    SetPlayerAction(0);
    if (auto* own = GetComponent<platform::Collider>()) own->SetEnabled(true);
    movedPlayer = false;
}

void AttackingHurdle::ShowMissionFailPanal() {
    if (IKControll* game = hurdle::Game()) game->LevelFail(failReason);
}

}  // namespace game
