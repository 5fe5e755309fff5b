#pragma once
// One task of a level: the objects that become active together when it starts —
// the task's own object, the triggers that start its action and the goal triggers
// where the action ends — with its tutorial and mission prompt.
#include "platform/scene/GameObject.h"

#include <string>
#include <vector>

namespace game {

struct LevelTasks {
    std::string taskName;
    // 0 none; n > 0 tutorial n once per task and level; -n tutorial n every time.
    int tutorialIndex = 0;
    std::string missionPrompt;
    platform::Ref<platform::GameObject> taskObject;
    std::vector<platform::Ref<platform::GameObject>> actionEnterTriggers;
    std::vector<platform::Ref<platform::GameObject>> actionEndTriggers;
};

}  // namespace game
