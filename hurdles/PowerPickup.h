#pragma once
// A power lying on the track: when the character runs into it, the game stands still
// behind the try-new-power panel offering `powerType`, and a pick-up with a replacement
// task (`levelTask.taskObject` set) hands it to the level as its extra task (the bat
// power plays it).
#include "core/LevelTasks.h"
#include "hurdles/PowerType.h"
#include "platform/physics/Collider.h"
#include "platform/scene/MonoBehaviour.h"

namespace game {

class PowerPickup : public platform::MonoBehaviour {
public:
    PowerType powerType = PowerType::SimpleGloves;
    LevelTasks levelTask;

    void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
