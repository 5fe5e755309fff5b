#pragma once
// The description of one level, on its object template: what kind of level it is,
// where the character starts, what it pays, and its ordered task list with the task
// in force (other components read the current task from here).
#include "core/LevelTasks.h"
#include "platform/scene/MonoBehaviour.h"

#include <string>
#include <vector>

namespace game {

class LevelManager : public platform::MonoBehaviour {
public:
    static constexpr float kResetCameraDelay = 0.25f;

    bool newCamera = false;
    int taskIndex = -1;
    platform::Ref<platform::Transform> playerPosition;
    bool vsLevel = false;
    int MiniGameProp = -1;
    int levelReward = 0;
    platform::Ref<platform::Transform> cameraPos;
    int cameraIndex = 0;
    // The task in force.
    int tutorialIndex = 0;
    std::string missionPrompt;
    platform::Ref<platform::GameObject> taskObject;
    std::vector<platform::Ref<platform::GameObject>> actionEnterTriggers;
    std::vector<platform::Ref<platform::GameObject>> actionEndTriggers;
    platform::Ref<platform::GameObject> FinishLine;
    std::vector<LevelTasks> levelTasks;
    LevelTasks extraTask;
    bool TaskComplete = false;
    bool showAmbiance = false;
    bool isMetaGame = false;
    int MetaAnimIndex = -1;
    bool slowMove = false;
    bool levelBar = false;
    bool isWorldMode = false;

    // The next task; past the last one the character's physical parts freeze.
    void SetTask();
    // Swaps the task in force for extraTask (the task number stays).
    void ReplaceTask();
    void SetActionAndEnterTriggers();
    // Re-arms the enter triggers (hide, show) and switches their colliders.
    void ChangeStateOfActionEnterTriggers(bool state);
    void SetCamera(int index);
    void BackToResetCamera();
    void ResetLook();
    // Marks this level's task tutorials as seen.
    void SetTutorialsToEnd();

private:
    void TakeTask(const LevelTasks& task);
    void StartTaskInForce();
    // The camera view's drag area becomes the gameplay camera's area of its index.
    static void AssignDragArea(platform::Transform* view);
};

}  // namespace game
