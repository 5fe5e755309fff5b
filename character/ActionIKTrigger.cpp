/*
 * Runs the trigger volumes that carry a level task from start to goal, and the finish line that
 * ends the level. OnTriggerEnter sorts each entry by the volume's role: it wins the level, starts
 * the action, counts towards the goal, or does both of the last two. Starting hands the limbs and
 * targets to the character and wakes the task's end triggers; once enough entries are counted,
 * CheckTargetComplete undoes that state, puts the end triggers away and schedules the next task.
 * The volumes work together through the current LevelStage, whose trigger lists, camera index and
 * TaskComplete flag they read or write. Later steps are started with Invoke by method name, so
 * those strings must keep matching the methods.
 */
#include "character/ActionIKTrigger.h"

#include "shell/SoundManager.h"
#include "shell/VibrationsManager.h"
#include "character/ActionHazard.h"
#include "character/Cameralook.h"
#include "character/CharacterAnimationTrigger.h"
#include "character/GFCharacter.h"
#include "character/IkTargetMove.h"
#include "character/LevelContext.h"
#include "character/LevelMiniGame.h"
#include "character/PlayerCamera.h"
#include "character/PlayerIKSetup.h"
#include "character/TriggerEvent.h"
#include "character/LimbControl.h"
#include "character/LevelStage.h"
#include "character/Opponent.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "services/AdsManager.h"
#include "services/Data_Corvane.h"
#include "services/RepeatingIntersitial.h"
#include "shell/StoreKeys.h"

namespace game {

using platform::Vector3;

namespace {

// Looked up again on each call and null when there is no level controller or no animation
// controller, so callers have to check it.
CharacterAnimationTrigger* PlayerCharacter() {
    LimbControl* control = LevelController();
    return control ? control->playerAnimController.get() : nullptr;
}

platform::Rigidbody* PlayerBody() {
    LimbControl* control = LevelController();
    return control && control->player ? control->player->GetComponent<platform::Rigidbody>() : nullptr;
}

PlayerIKSetup* PlayerRig() {
    LimbControl* control = LevelController();
    return control ? control->playerIKSetup.get() : nullptr;
}

// Does nothing when the player or its body is missing, so callers need no check of their own.
void SetPlayerGravity(bool on) {
    if (platform::Rigidbody* body = PlayerBody()) body->SetUseGravity(on);
}

void HidePauseButton() {
    LimbControl* control = LevelController();
    if (control && control->PauseButton) control->PauseButton->SetActive(false);
}

void ResetCharacterPosition() {
    if (CharacterAnimationTrigger* character = PlayerCharacter()) character->ResetPosition();
}

// Null when there is no level, when the list is empty or when its first entry is unset.
platform::GameObject* FirstEnterTrigger() {
    LevelStage* level = CurrentLevel();
    return level && !level->actionEnterTriggers.empty() ? level->actionEnterTriggers.front().get() : nullptr;
}

// The scripted obstacle of the current task, on its first enter trigger.
ScriptedObstacle* TaskObstacle() {
    platform::GameObject* enter = FirstEnterTrigger();
    return enter ? enter->GetComponent<ScriptedObstacle>() : nullptr;
}

}  // namespace

void ActionIKTrigger::OnTriggerEnter(platform::Collider& other) {
    // Happens for every entry, whatever entered and whether or not the volume is still armed.
    if (resetPos) ResetCharacterPosition();
    const auto* collider = GetComponent<platform::Collider>();
    // A volume is armed while its collider is on; one physics step may report several entries.
    const bool armed = !collider || collider->enabled();
    // Searches up the parents, so a collider on one of the character's limbs counts as the
    // character.
    const bool byCharacter = other.GetComponentInParent<CharacterAnimationTrigger>() != nullptr;
    if (isFinishLine) {
        if (byCharacter && armed) ReachFinishLine();
        return;
    }
    // An index of 0 means the volume lacks that role. A volume may have both, and then one entry
    // can start the action and also be counted as a goal entry; counting does not ask whether the
    // volume is armed.
    if (animStartIndex != 0 && byCharacter && armed) StartAction();
    if (animEndIndex != 0) CountGoalEntries(other);
    LimbControl* control = LevelController();
    LevelStage* level = CurrentLevel();
    if (control && level && control->playerCamera) control->playerCamera->SlowFollow = level->slowMove;
}

void ActionIKTrigger::ReachFinishLine() {
    Cameralook* camera = GameplayCamera();
    if (camera) camera->fovTarget = 60.0f;
    SetMusicPitch(1.0f);
    HideMissionPrompt();
    // Turning the collider off makes the armed test fail for further entries reported in the same
    // physics step, so the level is not won twice.
    Disarm();
    if (camera) camera->lookAt = true;
    if (LevelStage* level = CurrentLevel()) level->cameraIndex = cameraPosition;
    if (camera) camera->SetCameraLook(cameraPosition);
    SetPlayerAction(animFinishIndex);
    HidePauseButton();
    // The two seconds leave the finish animation and the effects time to be seen before the panel
    // comes up.
    Invoke("ShowMissionCompletePanal", 2.0f);
    if (Paricles) Paricles->SetActive(true);
    if (VibrationsManager* vibrations = VibrationsManager::instance.get()) vibrations->TriggerSuccess();
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayOneShotClip(sounds->clapSound);
    // A task obstacle can only be found on an existing first enter trigger, so the pointer needs
    // no second check here.
    if (TaskObstacle()) FirstEnterTrigger()->SetActive(false);
    if (LevelMiniGame* miniGame = LevelMiniGame::OnLevel()) miniGame->OnFinishLine();
}

void ActionIKTrigger::StartAction() {
    if (LimbControl* control = LevelController()) control->EnableMainMenuButton(false);
    Cameralook* camera = GameplayCamera();
    if (camera) camera->fovTarget = fovTarget;
    // The music drops to half pitch only for actions with limbs to steer; CheckTargetComplete and
    // ReachFinishLine set it back to 1.
    if (!actionIks.empty()) SetMusicPitch(0.5f);
    if (LevelStage* level = CurrentLevel()) level->TaskComplete = false;
    Disarm();
    Invoke("ResetCamera", timeToSwitchCameraPosition);
    if (camera) camera->lookAt = true;
    // The limbs, weight and targets are handed over before the action index is set, so the
    // character does not begin the new action with the previous one's limbs.
    if (CharacterAnimationTrigger* character = PlayerCharacter()) DescribeActionTo(*character);
    SetPlayerAction(animStartIndex);
    ArmIdleInterstitial();
    // Must come before the gravity test below, because waking an opponent or a shooter sets fight,
    // and a fighting character keeps its gravity.
    WakeEndTriggers(true);
    if (!fight && !actionIks.empty()) SetPlayerGravity(false);
    if (moveZ)
        if (PlayerIKSetup* rig = PlayerRig()) rig->RagdollOn(true);
    if (ScriptedObstacle* obstacle = TaskObstacle()) obstacle->ActionStarted();
    EnterObstacle();
}

// Inside a scripted obstacle the character moves with it (and may float).
void ActionIKTrigger::EnterObstacle() {
    // Looks upwards from this volume, unlike TaskObstacle, which looks on the task's first enter
    // trigger. The obstacle may sit on this very object, so the parent is checked separately
    // before the player is attached to it.
    auto* obstacle = GetComponentInParent<ScriptedObstacle>();
    LimbControl* control = LevelController();
    if (!obstacle || !control || !control->playerTransform || !transform().parent()) return;
    control->playerTransform->SetParent(transform().parent());
    if (obstacle->KeepsCharacterAfloat()) SetPlayerGravity(false);
}

// Applies only to volumes that ask for it, from level kIdleAdMinLevel on, and when a pacer exists.
// The interval is set before the pacer is started, so it does not begin with the value of an
// earlier action.
void ActionIKTrigger::ArmIdleInterstitial() {
    RepeatingIntersitial* pacer = RepeatingIntersitial::instance.get();
    if (!showAdOnInActive || keys::Level.Get() < kIdleAdMinLevel || !pacer) return;
    // The timed interstitial passes the facade's frequency gate.
    if (AdsManager::Instance) AdsManager::Instance->AdfrequancyTimer = Data_Corvane::Adfrequancy * 3.0f;
    pacer->RepeatInterstitialTime = inActiveTime;
    pacer->StartShowingAd(true);
}

// Starts the action again without an entry. Unlike StartAction it does not disarm the volume and
// leaves music, gravity, TaskComplete and the fight flag as they are, since an exchange continues
// a running fight.
void ActionIKTrigger::StartActionExternally() {
    Invoke("ResetCamera", timeToSwitchCameraPosition);
    if (Cameralook* camera = GameplayCamera()) camera->lookAt = true;
    if (CharacterAnimationTrigger* character = PlayerCharacter()) DescribeActionTo(*character);
    SetPlayerAction(animStartIndex);
    WakeEndTriggers(false);
    // The level's scripted events of this task follow the fight's exchange.
    LevelStage* level = CurrentLevel();
    if (level && !level->actionEnterTriggers.empty() && level->actionEnterTriggers.front())
        if (auto* events = level->actionEnterTriggers.front()->GetComponent<TriggerEvent>()) events->DelayEventTrigger(5.0f);
}

// Used by both ways of starting, so a new per-action setting added here reaches each of them.
void ActionIKTrigger::DescribeActionTo(CharacterAnimationTrigger& character) const {
    character.actionIks = actionIks;
    character.weight = ikWeight;
    character.inverAxis = invetAxis;
    character.actionIkTargets = endTarget;
}

// With startRole true, an opponent or a shooter among the end triggers turns the action into a
// fight; with false they are only woken. The flag is never cleared here: CheckTargetComplete does
// that.
void ActionIKTrigger::WakeEndTriggers(bool startRole) {
    LevelStage* level = CurrentLevel();
    if (!level) return;
    for (const auto& end : level->actionEndTriggers) {
        if (!end) continue;
        if (auto* opponent = end->GetComponent<Opponent>()) {
            opponent->Attack();
            if (startRole) fight = true;
        }
        if (auto* hazard = end->GetComponent<ActionHazard>()) {
            hazard->ActionStarted();
            if (startRole && hazard->MakesFight()) fight = true;
        }
        // Reached by plain goals too, which PutAwayEndTriggers hides again when the task
        // completes.
        end->SetActive(true);
    }
}

// The three kinds of entry are tested independently, so an object that fits more than one is added
// and checked once for each.
void ActionIKTrigger::CountGoalEntries(platform::Collider& other) {
    platform::GameObject& entry = other.gameObject();
    if (auto* limb = entry.GetComponent<IkTargetMove>()) {
        playerTriggers.push_back(&entry);
        // A limb that rides on an animated point leaves the screen once it reached the goal.
        entry.SetActive(!limb->ikTarget);
        CheckTargetComplete();
    }
    LevelStage* level = CurrentLevel();
    // The body itself counts only outside meta games and on volumes that are not mid triggers. All
    // the rig's limb handles are then hidden, as there is nothing left to steer.
    if (entry.CompareTag("Player") && level && !level->isMetaGame && !midTrigger) {
        playerTriggers.push_back(&entry);
        if (auto* rig = entry.GetComponentInParent<PlayerIKSetup>())
            for (const auto& limb : rig->bonesIks)
                if (limb) limb->gameObject().SetActive(false);
        CheckTargetComplete();
    }
    if (auto* projectile = entry.GetComponent<CountedProjectile>()) {
        playerTriggers.push_back(&entry);
        if (projectile->Flies()) entry.SetActive(false);
        CheckTargetComplete();
    }
}

void ActionIKTrigger::CheckTargetComplete() {
    // The test is for equality, so completion does not repeat as the list grows: with two
    // required, the first entry returns at size 1, the second completes, and a third returns at
    // size 3.
    if (int(playerTriggers.size()) != triggersRequiredToPerformAction) return;
    // Listeners run before gravity, TaskComplete and the end triggers change, so they still see
    // the action's state.
    UponTaskComplete.Invoke();
    Cameralook* camera = GameplayCamera();
    if (camera) camera->fovTarget = 60.0f;
    SetMusicPitch(1.0f);
    HideMissionPrompt();
    fight = false;
    LevelStage* level = CurrentLevel();
    if (level && !level->isMetaGame) SetPlayerGravity(true);
    if (level) level->TaskComplete = true;
    PutAwayEndTriggers();
    Disarm();
    CharacterAnimationTrigger* character = PlayerCharacter();
    if (character) character->PlayAnimSound();
    // A MiniGameProp of -1 means the task has no prop. Otherwise the task ends on its own
    // animEndIndex and the prop is hidden, provided the index lies within the character's list.
    // Without a prop the action goes back to 0, except with moveZ.
    if (level && level->MiniGameProp != -1) {
        SetPlayerAction(animEndIndex);
        if (character && !character->MinigameProp.empty() && level->MiniGameProp < int(character->MinigameProp.size()))
            if (auto& prop = character->MinigameProp[size_t(level->MiniGameProp)]) prop->SetActive(false);
    } else if (!moveZ) {
        SetPlayerAction(0);
    }
    Invoke("ResetCamera", timeToSwitchCameraPosition);
    if (camera) camera->lookAt = true;
    if (character) {
        character->applySpeed = true;
        character->actionIks = actionIks;
        character->DoAction(0);
    }
    LimbControl* control = LevelController();
    if (control) control->HideTaskTutorials();
    // Runs on its own delay, separate from the camera's, so the two can be tuned independently.
    Invoke("SetLevelTask", timeToSetNextTask);
    // Comes before the move, which reads the root's position afresh and so builds on wherever the
    // reset left it.
    if (resetPos) ResetCharacterPosition();
    MoveCharacterAfterAction();
}

// The order of the tests decides: a companion wins the level, a hazard settles but stays shown, a
// goal beneath a scripted obstacle lets the obstacle's animation run on, and only what fits none
// of these is hidden.
void ActionIKTrigger::PutAwayEndTriggers() {
    LevelStage* level = CurrentLevel();
    if (!level) return;
    for (const auto& end : level->actionEndTriggers) {
        if (!end) continue;
        if (auto* companion = end->GetComponent<GFCharacter>()) {
            // The companion reacts and the level is won, without a finish line.
            companion->ActionCompleted();
            HidePauseButton();
            Invoke("ShowMissionCompletePanal", 2.0f);
            continue;
        }
        if (auto* hazard = end->GetComponent<ActionHazard>()) {
            hazard->ActionCompleted();
            continue;
        }
        if (auto* obstacle = end->GetComponentInParent<ScriptedObstacle>()) {
            obstacle->EnableOwnAnimation();
            continue;
        }
        end->SetActive(false);
    }
}

// x is taken from the rig's root bone and z from this volume, while y is an offset. With all three
// flags, a root at (0, 0, 3), a bone at x = 1.5, moveYVal = 0.5 and a volume at z = 12, the root
// ends at (1.5, 0.5, 12). Axes without a flag keep their value.
void ActionIKTrigger::MoveCharacterAfterAction() {
    LimbControl* control = LevelController();
    platform::Transform* root = control ? control->playerTransform.get() : nullptr;
    if (!root) return;
    Vector3 at = root->position();
    if (moveX)
        if (PlayerIKSetup* rig = PlayerRig(); rig && rig->playerRootBone) at.x = rig->playerRootBone->position().x;
    if (moveY) at.y += moveYVal;
    if (moveZ) at.z = transform().position().z;
    if (moveX || moveY || moveZ) root->SetPosition(at);
}

void ActionIKTrigger::SetLevelTask() {
    // The stage moves on first, so listeners to the event below find the new task already set.
    if (LevelStage* level = CurrentLevel()) level->SetTask();
    UponNexTaskStarted.Invoke();
}

// Reached by a delayed call from the finish line or from a companion's completed action; the
// character goes back to action 0 before the level is closed.
void ActionIKTrigger::ShowMissionCompletePanal() {
    if (CharacterAnimationTrigger* character = PlayerCharacter()) character->DoAction(0);
    if (LimbControl* control = LevelController()) control->LevelComplete();
}

// The form without arguments is the one a delayed call by name can use; it reads cameraPosition
// when it fires, not when it was scheduled.
void ActionIKTrigger::ResetCamera() { ResetCamera(cameraPosition); }

void ActionIKTrigger::ResetCamera(int camNum) {
    // The index is stored on the level as well, so that it and the camera agree on the current
    // view.
    if (LevelStage* level = CurrentLevel()) level->cameraIndex = camNum;
    if (Cameralook* camera = GameplayCamera()) camera->SetCameraLook(camNum);
}

void ActionIKTrigger::ShowDebug(std::string str) { platform::Log::Error(str); }

// Only the collider and the mesh are switched off; the object stays active, so its other
// components go on working. OnTriggerEnter reads the collider's flag to tell whether the volume
// has been used.
void ActionIKTrigger::Disarm() {
    if (auto* collider = GetComponent<platform::Collider>()) collider->SetEnabled(false);
    if (auto* mesh = GetComponent<platform::MeshRenderer>()) mesh->SetEnabled(false);
}

void ActionIKTrigger::SetMusicPitch(float pitch) const {
    if (SoundManager* sounds = SoundManager::instance.get(); sounds && sounds->bgAudioSource)
        sounds->bgAudioSource->pitch = pitch;
}

void ActionIKTrigger::HideMissionPrompt() const {
    LimbControl* control = LevelController();
    if (control && control->MissionPrompt) control->MissionPrompt->SetActive(false);
}

}  // namespace game
