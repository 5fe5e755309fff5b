#pragma once
// The drag-and-throw level's counter, beside its `LevelManager`: from the level start
// each body delivered to the drop zone fills the completion bar by its share; when the
// last of `deadBodies` has arrived the celebration shows and the level is won two
// seconds later (`CheckIfLevelWin`).
#include "platform/scene/MonoBehaviour.h"

#include <vector>

namespace game {

class ThrowingPeople : public platform::MonoBehaviour {
public:
    static constexpr float kWinDelay = 2.0f;

    std::vector<platform::Ref<platform::GameObject>> deadBodies;
    platform::Ref<platform::GameObject> Particles;
    int totalBodies = 3;
    platform::Ref<platform::Transform> endingPoint;

    void OnEnable() override;
    void OnDisable() override;

    void StartLevel();
    // A body arrived; a body that is not one of `deadBodies`, or arrives again, counts nothing.
    void SendMeToEndingPoint(platform::GameObject* laash);
    void CheckIfLevelWin();

private:
    std::vector<platform::Ref<platform::GameObject>> delivered_;
};

}  // namespace game
