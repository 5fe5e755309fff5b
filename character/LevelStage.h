#pragma once
// The level in play as character control sees it: where the character starts, what
// kind of level it is, and the task in force with its action triggers. The level's
// own component (`LevelManager`, in level play) is one; character control reads these
// values and asks for the next task through SetTask, never including level play.
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Ref.h"

#include <string>
#include <vector>

namespace game {

class LevelStage : public platform::MonoBehaviour {
public:
    bool newCamera = false;
    platform::Ref<platform::Transform> playerPosition;
    bool vsLevel = false;
    int MiniGameProp = -1;
    int cameraIndex = 0;
    // The task in force.
    int tutorialIndex = 0;
    std::string missionPrompt;
    std::vector<platform::Ref<platform::GameObject>> actionEnterTriggers;
    std::vector<platform::Ref<platform::GameObject>> actionEndTriggers;
    bool TaskComplete = false;
    bool isMetaGame = false;
    bool slowMove = false;
    bool isWorldMode = false;

    // The next task.
    virtual void SetTask() = 0;
};

}  // namespace game
