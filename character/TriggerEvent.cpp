/*
 * Turns level moments (first frame, a delay, a collider entering) into callback lists, and
 * supplies the actions those lists can call. Most actions reach the character through Character(),
 * which keeps the found animator and searches again once it is gone; with no character they do
 * nothing. Two actions depend on earlier steps: ChangeGetUpPoint needs the collider kept by a tag
 * entry, and SetNPCPos needs a place from SetNPCTargetPos.
 */
#include "character/TriggerEvent.h"

#include "character/Cameralook.h"
#include "character/CharacterAnimationTrigger.h"
#include "character/GetUpPointHolder.h"
#include "character/LevelContext.h"
#include "character/LevelStage.h"
#include "character/PlayerIKSetup.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Objects.h"

namespace game {

using platform::Quaternion;
using platform::Vector3;

void TriggerEvent::Awake() {
    // The first volume to wake holds the shared reference; later ones leave it alone while it is
    // live.
    if (!Instance.get()) Instance = platform::Ref<TriggerEvent>(this);
}

void TriggerEvent::Start() {
    // The search comes first so that the actions in startEvent already have a character to work
    // on.
    FindCharacter();
    startEvent.Invoke();
}

void TriggerEvent::FindCharacter() {
    // The character in play first: a rig shown elsewhere (a preview) is not the one running.
    if (platform::Animator* current = PlayerAnimator())
        playerAnim = platform::Ref<platform::Animator>(current);
    else if (auto* rig = platform::FindObjectOfType<PlayerIKSetup>())
        playerAnim = rig->playerAnimator;
}

// The three tests are independent, so one collider can run up to three lists, in this order:
// player, any, tag. A player collider with all three flags set and "Player" as triggerTag runs
// them all.
void TriggerEvent::OnTriggerEnter(platform::Collider& other) {
    if (isTriggerEnterEvent && other.gameObject().CompareTag("Player")) triggerEnterEvent.Invoke();
    if (isAnyTriggerInvoke) anyTriggerEvent.Invoke();
    if (isTagTriggerInvoke && other.gameObject().CompareTag(triggerTag)) {
        // Stored before the list runs, because ChangeGetUpPoint may be one of its callbacks and
        // reads col.
        col = platform::Ref<platform::Collider>(&other);
        tagTriggerEvent.Invoke();
    }
}

// Each call starts its own wait, so two calls run delayEvent twice.
void TriggerEvent::DelayEventTrigger(float f) { StartCoroutine(RunDelayEvent(f)); }

platform::Sequence TriggerEvent::RunDelayEvent(float f) {
    co_await platform::WaitForSeconds{f};
    delayEvent.Invoke();
}

platform::Animator* TriggerEvent::Character() {
    if (!playerAnim) FindCharacter();
    return playerAnim.get();
}

platform::Transform* TriggerEvent::CharacterTransform() {
    platform::Animator* animator = Character();
    return animator ? &animator->transform() : nullptr;
}

platform::Rigidbody* TriggerEvent::CharacterBody() {
    platform::Animator* animator = Character();
    return animator ? animator->GetComponent<platform::Rigidbody>() : nullptr;
}

void TriggerEvent::DestroyGO(platform::Ref<platform::GameObject> target) {
    if (target) platform::Destroy(target);
}

void TriggerEvent::changeGravity(bool on) {
    if (platform::Rigidbody* body = CharacterBody()) body->SetUseGravity(on);
}

// The volume switches itself off even when no collider was kept or it has no holder, so it acts
// once until something activates it again.
void TriggerEvent::ChangeGetUpPoint() {
    if (col)
        if (auto* fighter = col->GetComponent<GetUpPointHolder>()) fighter->AddGetUpPoint();
    gameObject().SetActive(false);
}

void TriggerEvent::PrintString(std::string text) { platform::Log::Dev(text); }

void TriggerEvent::ResetCamera(int index) {
    // The level's index is updated even when there is no gameplay camera to turn.
    if (LevelStage* level = CurrentLevel()) level->cameraIndex = index;
    if (Cameralook* camera = GameplayCamera()) camera->SetCameraLook(index);
}

void TriggerEvent::ResetCamFOV(float fov) {
    if (Cameralook* camera = GameplayCamera()) camera->fovTarget = fov;
}

void TriggerEvent::StopPlayer() { SetPlayAnimSpeed(0.0f); }

void TriggerEvent::ResumePlayer() { SetPlayAnimSpeed(1.0f); }

// A trigger parameter is set or reset, while everything else, including a name the controller
// lacks, goes to SetBool. FindParameter's negative result must be tested before it is used as an
// index.
void TriggerEvent::SetMoveSwitch(const std::string& name, bool on) {
    platform::Animator* animator = Character();
    if (!animator || !animator->controller()) return;
    const auto& parameters = animator->controller()->parameters;
    const int index = animator->controller()->FindParameter(name);
    if (index >= 0 && parameters[size_t(index)].type == platform::AnimatorParameterType::Trigger) {
        if (on)
            animator->SetTrigger(name);
        else
            animator->ResetTrigger(name);
        return;
    }
    animator->SetBool(name, on);
}

void TriggerEvent::PlayerWalkEnable() {
    SetMoveSwitch("StartRunning", false);
    SetMoveSwitch("StartWalk", true);
}

// Both switches are written each time: a leftover StartWalk would otherwise still be waiting
// beside StartRunning.
void TriggerEvent::PlayerRunEnable() {
    SetMoveSwitch("StartRunning", true);
    SetMoveSwitch("StartWalk", false);
}

void TriggerEvent::PlayerIdle() {
    SetMoveSwitch("StartRunning", false);
    SetMoveSwitch("StartWalk", false);
    // Played after both switches are cleared, so that neither can pull the character out of idle
    // again.
    SetPlayerAnimation("Idle_I");
}

void TriggerEvent::SetPlayerAnimation(std::string state) {
    if (platform::Animator* animator = Character()) animator->Play(state);
}

void TriggerEvent::SwitchTurnAxis(bool turnAboutY) {
    using C = platform::RigidbodyConstraints;
    if (platform::Rigidbody* body = CharacterBody())
        body->SetConstraints(turnAboutY ? C::FreezeRotationY : C::FreezeRotation);
}

// A speed of 0 holds the current pose and 1 is normal pace; StopPlayer and ResumePlayer are these
// two cases. Resuming does not bring back an earlier custom speed.
void TriggerEvent::SetPlayAnimSpeed(float speed) {
    if (platform::Animator* animator = Character()) animator->speed = speed;
}

// Sets the angle rather than adding to it: calling it twice with 90 leaves 90, and any local pitch
// or roll is lost.
void TriggerEvent::TurnPlayerAngle_Yaxis(float degrees) {
    if (platform::Transform* character = CharacterTransform())
        character->SetLocalRotation(Quaternion::Euler(0.0f, degrees, 0.0f));
}

void TriggerEvent::TurnNPCAngle_YAxis(platform::Ref<platform::Transform> npc) {
    if (npc) npc->SetLocalRotation(Quaternion::Euler(0.0f, -35.0f, 0.0f));
}

void TriggerEvent::StopGame() { platform::Log::Dev("StopGame: a development pause request; the game plays on"); }

void TriggerEvent::SetPlayerScale(float scale) {
    if (platform::Transform* character = CharacterTransform()) character->SetLocalScale(Vector3(scale, scale, scale));
}

void TriggerEvent::SetPlayerPosition(platform::Ref<platform::Transform> place) {
    platform::Transform* character = CharacterTransform();
    if (character && place) character->SetPositionAndRotation(place->position(), place->rotation());
}

// Keeps a reference to the place, not its coordinates, so SetNPCPos uses wherever the place is by
// then.
void TriggerEvent::SetNPCTargetPos(platform::Ref<platform::Transform> place) { NPCTransform = place; }

void TriggerEvent::SetNPCPos(platform::Ref<platform::Transform> npc) {
    if (npc && NPCTransform) npc->SetPositionAndRotation(NPCTransform->position(), NPCTransform->rotation());
}

void TriggerEvent::SetSpeicalProp(int prop) {
    platform::Animator* animator = Character();
    if (auto* character = animator ? animator->GetComponent<CharacterAnimationTrigger>() : nullptr)
        character->SetCharacterProps(prop);
}

// Kept for the scene data that binds it: holding spheres is the rig's business now.
void TriggerEvent::SetSphereOnHands() {}

}  // namespace game
