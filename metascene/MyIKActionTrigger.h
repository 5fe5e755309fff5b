#pragma once
// An action trigger of the stand-alone meta scene's levels, addressed to the scene's
// controller (`MyMetaIk`) and camera (`MyCameraLookAt`). Entered by the character it
// starts its action (`animStartIndex`: the limbs, goals and weight go to the animation
// bridge and "Action" selects the clip); as an action's goal (`animEndIndex`) it counts
// the limb targets and character bodies that enter it until
// `triggersRequiredToPerformAction` completes the action and the level's next task
// starts at once; as the finish line it plays the finish clip and its effects and ends
// the level with the scene's win panel.
#include "character/IKType.h"
#include "platform/scene/MonoBehaviour.h"

#include <vector>

namespace game {

class MyIKActionTrigger : public platform::MonoBehaviour {
public:
    static constexpr float kWinPanelDelay = 2.0f;

    bool isFinishLine = false;
    int animFinishIndex = 0;
    platform::Ref<platform::GameObject> Paricles;
    int cameraPosition = 0;
    float timeToSwitchCameraPosition = 0.0f;
    std::vector<IKType> actionIks;
    int animStartIndex = 0;
    float ikWeight = 0.0f;
    bool invetAxis = false;
    std::vector<platform::Ref<platform::Transform>> endTarget;
    int triggersRequiredToPerformAction = 0;
    std::vector<platform::Ref<platform::GameObject>> playerTriggers;
    int animEndIndex = 0;
    bool resetPos = false;
    bool moveX = false;
    bool fight = false;

    void OnTriggerEnter(platform::Collider& other) override;
    void CheckTargetComplete();
    void StartActionExternally();
    void ResetCamera();
    void ShowWinPanel();

private:
    void ReachFinishLine();
    void StartAction();
    void CountGoalEntries(platform::GameObject& entry);
    void HandOver();
    void WakeEndTriggers(bool startRole);
    void Disarm();
};

}  // namespace game
