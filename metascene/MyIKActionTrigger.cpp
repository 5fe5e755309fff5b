/*
 * Turns trigger entries into the start, the completion or the finish of a level action. A start
 * loads the bridge, sets the animator's "Action" number and wakes the level's end triggers;
 * completion sets "Action" back to 0, passes the limbs on with status 0 and asks the level for its
 * next task. Controller, stage and bridge are looked up through MyMetaIk::instance at each use,
 * and a step whose object is missing is skipped.
 */
#include "metascene/MyIKActionTrigger.h"

#include "character/CharacterAnimationTrigger.h"
#include "character/IkTargetMove.h"
#include "character/LevelStage.h"
#include "character/Opponent.h"
#include "character/PlayerIKSetup.h"
#include "metascene/MyCameraLookAt.h"
#include "metascene/MyMetaIk.h"
#include "metascene/MyCharacterAnimationTrigger.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "shell/SoundManager.h"
#include "shell/VibrationsManager.h"

namespace game {

using platform::Vector3;

namespace {

MyMetaIk* Control() { return MyMetaIk::instance.get(); }

LevelStage* Level() {
    MyMetaIk* control = Control();
    return control ? control->Stage() : nullptr;
}

// Null when there is no controller, when it has no bridge, or when its bridge is of another type.
MyCharacterAnimationTrigger* Bridge() {
    MyMetaIk* control = Control();
    return control ? dynamic_cast<MyCharacterAnimationTrigger*>(control->playerAnimController.get()) : nullptr;
}

void SetAction(int action) {
    if (MyMetaIk* control = Control(); control && control->playerAnimator)
        control->playerAnimator->SetInteger("Action", action);
}

void SetCharacterGravity(bool on) {
    MyMetaIk* control = Control();
    if (!control || !control->player) return;
    if (auto* body = control->player->GetComponent<platform::Rigidbody>()) body->SetUseGravity(on);
}

void ResetCharacterPosition() {
    if (CharacterAnimationTrigger* bridge = Bridge()) bridge->ResetPosition();
}

}  // namespace

void MyIKActionTrigger::OnTriggerEnter(platform::Collider& other) {
    // Runs for whatever collider enters, before the checks on who it is and whether the trigger is
    // armed.
    if (resetPos) ResetCharacterPosition();
    const auto* collider = GetComponent<platform::Collider>();
    // Disarm switches the collider off, so this test stops a further entry from starting the
    // action or the finish again. A trigger without a collider counts as armed.
    const bool armed = !collider || collider->enabled();
    // Limb targets are ruled out even if they sit under the character; only the other colliders
    // below an animation bridge start something.
    const bool byCharacter = other.GetComponentInParent<CharacterAnimationTrigger>() != nullptr &&
                             other.GetComponent<IkTargetMove>() == nullptr;
    if (isFinishLine) {
        if (byCharacter && armed) ReachFinishLine();
        return;
    }
    if (animStartIndex != 0 && byCharacter && armed) StartAction();
    // Neither armed nor byCharacter matters here, since the limb targets that byCharacter rejects
    // are among the entries to count.
    if (animEndIndex != 0) CountGoalEntries(other.gameObject());
}

void MyIKActionTrigger::ReachFinishLine() {
    // Disarmed first, so that another body part crossing the line does not repeat the effects and
    // queue a second win panel.
    Disarm();
    if (MyMetaIk* control = Control(); control && control->cameraLook) control->cameraLook->SetCameraLook(cameraPosition);
    SetAction(animFinishIndex);
    if (Paricles) Paricles->SetActive(true);
    if (VibrationsManager* vibrations = VibrationsManager::instance.get()) vibrations->TriggerWarning();
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayOneShotClip(sounds->clapSound);
    Invoke("ShowWinPanel", kWinPanelDelay);
}

void MyIKActionTrigger::ShowWinPanel() {
    if (MyMetaIk* control = Control()) control->LevelComplete();
}

void MyIKActionTrigger::StartAction() {
    // Stays false until CheckTargetComplete sets it again.
    if (LevelStage* level = Level()) level->TaskComplete = false;
    Disarm();
    Invoke("ResetCamera", timeToSwitchCameraPosition);
    HandOver();
    SetAction(animStartIndex);
    WakeEndTriggers(true);
    // Must follow WakeEndTriggers, which sets fight when an end trigger carries an Opponent: in a
    // fight the character keeps its gravity. CheckTargetComplete turns gravity back on.
    if (!fight && !actionIks.empty()) SetCharacterGravity(false);
}

// Starts the action without an entry: unlike StartAction it leaves TaskComplete, the collider, the
// mesh and gravity alone, and does not set fight.
void MyIKActionTrigger::StartActionExternally() {
    Invoke("ResetCamera", timeToSwitchCameraPosition);
    HandOver();
    SetAction(animStartIndex);
    WakeEndTriggers(false);
}

void MyIKActionTrigger::HandOver() {
    CharacterAnimationTrigger* bridge = Bridge();
    if (!bridge) return;
    bridge->actionIks = actionIks;
    bridge->weight = ikWeight;
    bridge->inverAxis = invetAxis;
    bridge->actionIkTargets = endTarget;
}

// Opponents strike as the action starts (a fight when the character started it); every
// goal of the task comes into view.
void MyIKActionTrigger::WakeEndTriggers(bool startRole) {
    LevelStage* level = Level();
    if (!level) return;
    for (const auto& end : level->actionEndTriggers) {
        if (!end) continue;
        if (auto* opponent = end->GetComponent<Opponent>()) {
            opponent->Attack();
            if (startRole) fight = true;
        }
        end->SetActive(true);
    }
}

void MyIKActionTrigger::CountGoalEntries(platform::GameObject& entry) {
    if (entry.GetComponent<IkTargetMove>()) {
        // The target is switched off as it is counted, so it does not stay in the volume.
        entry.SetActive(false);
    } else if (entry.CompareTag("Player")) {
        if (auto* rig = entry.GetComponentInParent<PlayerIKSetup>())
            for (const auto& limb : rig->bonesIks)
                if (limb) limb->gameObject().SetActive(false);
    } else {
        return;
    }
    // Entries that are neither a limb target nor tagged "Player" have returned by now and do not
    // count.
    playerTriggers.push_back(&entry);
    CheckTargetComplete();
}

void MyIKActionTrigger::CheckTargetComplete() {
    // The test is for equality, so the action completes once: with 2 required, the first entry
    // returns, the second completes and a third returns again.
    if (int(playerTriggers.size()) != triggersRequiredToPerformAction) return;
    fight = false;
    SetCharacterGravity(true);
    LevelStage* level = Level();
    if (level) level->TaskComplete = true;
    if (level)
        for (const auto& end : level->actionEndTriggers)
            if (end) end->SetActive(false);
    Disarm();
    MyCharacterAnimationTrigger* bridge = Bridge();
    if (bridge) bridge->PlayAnimSound();
    SetAction(0);
    Invoke("ResetCamera", timeToSwitchCameraPosition);
    if (bridge) {
        // DoAction walks the bridge's own list, so this trigger's limbs have to be put there
        // first; status 0 then reaches the controller as false for each of them.
        bridge->actionIks = actionIks;
        bridge->applySpeed = true;
        bridge->DoAction(0);
    }
    // Comes after the limbs were passed on with status 0, so the next task does not start while
    // this action still holds them.
    if (level) level->SetTask();
    if (resetPos) ResetCharacterPosition();
    MyMetaIk* control = Control();
    if (moveX && control && control->playerTransform && control->playerIKSetup && control->playerIKSetup->playerRootBone) {
        Vector3 at = control->playerTransform->position();
        // Only x follows the root bone: a player at (1, 0, 5) with the bone at x 1.4 moves to
        // (1.4, 0, 5).
        at.x = control->playerIKSetup->playerRootBone->position().x;
        control->playerTransform->SetPosition(at);
    }
}

void MyIKActionTrigger::ResetCamera() {
    if (MyMetaIk* control = Control(); control && control->cameraLook) control->cameraLook->SetCameraLook(cameraPosition);
}

void MyIKActionTrigger::Disarm() {
    if (auto* collider = GetComponent<platform::Collider>()) collider->SetEnabled(false);
    if (auto* mesh = GetComponent<platform::MeshRenderer>()) mesh->SetEnabled(false);
}

}  // namespace game
