#pragma once
// The trigger volume of the fail zone (the floor around the basket). A ball landing here
// fails the game three seconds later, with a sad effect and the miss sound, then the fail
// panel a second after that; unless the shot that landed scored, or the game was won.
#include "platform/scene/MonoBehaviour.h"

namespace game {

class FailTrigger : public platform::MonoBehaviour {
public:
    static constexpr float kEmotesDelay = 3.0f;
    static constexpr float kFailDelay = 1.0f;

    void OnTriggerEnter(platform::Collider& other) override;
    void LevelFailEmotes();
    void CheckLevelFail();

private:
    int landedAttempt_ = 0;  // the attempt whose ball landed last
};

}  // namespace game
