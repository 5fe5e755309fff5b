#pragma once
// The distance-to-finish bar: fills as the character closes in on the level's
// finish line. Without both transforms it stays still.
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Image.h"

namespace game {

class LevelBar : public platform::MonoBehaviour {
public:
    platform::Ref<platform::Transform> playerTransform;
    platform::Ref<platform::Transform> targetPos;
    platform::Ref<platform::Image> fillBar;
    float maxDist = 0.0f;
    float currentDist = 0.0f;

    void Update() override;
};

}  // namespace game
