#pragma once
// The bowling aim: an arrow on the lane that swings its yaw between `min` and `max`
// degrees (the shorter way round, `smoothSpeed` degrees a second) and carries the aim
// point `target`. It stands still until the attempt starts (`OnStart`) and is frozen
// again when the ball is shot.
#include "platform/scene/MonoBehaviour.h"

namespace game {

class BowlingArrow : public platform::MonoBehaviour {
public:
    static constexpr float kTurnAround = 0.1f;  // degrees from the limit where the swing turns

    float smoothSpeed = 0.2f;
    float min = -20.0f;
    float max = 20.0f;
    bool moveRight = true;
    float targetRotation = 0.0f;
    platform::Ref<platform::Transform> target;
    float offSet = 0.0f;
    float targetXPos = 0.0f;
    bool shouldStop = false;

    void Start() override;
    void Update() override;

    // The attempt starts: the arrow swings and the bowling panel shows.
    void OnStart();
    void DoStartSetup();
    // One step of the swing over dt seconds.
    void Swing(float dt);
};

}  // namespace game
