#pragma once
// The description of one level, on its object template: what kind of level it is,
// where the character starts, what it pays, and its ordered task list with the task
// in force (character control reads the level and the current task through LevelStage).
#include "character/LevelStage.h"
#include "core/LevelTasks.h"

#include <string>
#include <vector>

namespace game {

class LevelManager : public LevelStage {
public:
    static constexpr float kResetCameraDelay = 0.25f;

    int taskIndex = -1;
    int levelReward = 0;
    platform::Ref<platform::Transform> cameraPos;
    // The task in force (with the task fields of LevelStage).
    platform::Ref<platform::GameObject> taskObject;
    platform::Ref<platform::GameObject> FinishLine;
    std::vector<LevelTasks> levelTasks;
    LevelTasks extraTask;
    bool showAmbiance = false;
    int MetaAnimIndex = -1;
    bool levelBar = false;

    // The next task; past the last one the character's physical parts freeze.
    void SetTask() override;
    // Swaps the task in force for extraTask (the task number stays).
    void ReplaceTask();
    // The task in force starts over: its first enter trigger is hidden, the task is set
    // again and its action starts without the character entering a volume.
    void RepeatTask();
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
    // The same for the camera view of an opponent fighter's task.
    static void AssignOpponentDragArea(const platform::GameObject& trigger);
};

}  // namespace game
