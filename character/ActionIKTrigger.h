#pragma once
// A trigger volume placed in a level. It can start an action (`animStartIndex`),
// be the goal of one (`animEndIndex`: limb targets, the character's body or
// projectiles entering it are counted until `triggersRequiredToPerformAction`
// completes the action and the next task follows), or be the finish line that wins
// the level.
#include "character/IKType.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/MonoBehaviour.h"

#include <string>
#include <vector>

namespace game {

class CharacterAnimationTrigger;

class ActionIKTrigger : public platform::MonoBehaviour {
public:
    // Stored "Level" from which an idle action point arms the timed interstitial.
    static constexpr int kIdleAdMinLevel = 3;

    bool isFinishLine = false;
    int animFinishIndex = 0;
    platform::Ref<platform::GameObject> Paricles;
    platform::Ref<platform::Transform> MoneyStalks;
    std::vector<platform::Ref<platform::Rigidbody>> moneyBars;
    int cameraPosition = 0;
    platform::Ref<platform::Transform> cameraPos;
    float timeToSwitchCameraPosition = 0.0f;
    float timeToSetNextTask = 0.0f;
    float fovTarget = 0.0f;
    std::vector<IKType> actionIks;
    bool showAdOnInActive = false;
    int inActiveTime = 0;
    int animStartIndex = 0;
    float ikWeight = 0.0f;
    bool invetAxis = false;
    std::vector<platform::Ref<platform::Transform>> endTarget;
    int triggersRequiredToPerformAction = 0;
    std::vector<platform::Ref<platform::GameObject>> playerTriggers;
    int animEndIndex = 0;
    bool resetPos = false;
    bool resetRot = false;
    bool moveX = false;
    bool moveY = false;
    float moveYVal = 0.0f;
    bool moveZ = false;
    bool fight = false;
    bool midTrigger = false;
    platform::CallbackList UponTaskComplete;
    platform::CallbackList UponNexTaskStarted;

    void OnTriggerEnter(platform::Collider& other) override;

    // Completes the action when exactly the required number of entries was counted.
    void CheckTargetComplete();
    // Starts the action without the character entering the volume (fights).
    void StartActionExternally();
    void SetLevelTask();
    void ShowMissionCompletePanal();
    void ResetCamera();
    void ResetCamera(int camNum);
    void ShowDebug(std::string str);

private:
    void ReachFinishLine();
    void StartAction();
    void EnterObstacle();
    // An idle player at this action point gets the countdown interstitial.
    void ArmIdleInterstitial();
    void CountGoalEntries(platform::Collider& other);
    // Counts one entry and checks for completion.
    void Count(platform::GameObject& entry);
    // Hands this action's limbs and goals to the character's animation bridge.
    void DescribeActionTo(CharacterAnimationTrigger& character) const;
    // The trigger fires once: its volume and its mesh switch off.
    void Disarm();
    // Wakes the current task's goal triggers as the action starts: opponents strike
    // (and, for the start role, mark the action a fight).
    void WakeEndTriggers(bool startRole);
    void PutAwayEndTriggers();
    void MoveCharacterAfterAction();
    void SetMusicPitch(float pitch) const;
    void HideMissionPrompt() const;
};

}  // namespace game
