#pragma once
// The bowling level's ball, over three attempts. Each attempt opens with the ball
// camera's tour (the pins popping in, the logo, down to the player); the first waits
// for the level's start button, later ones start by themselves. The arrow swings
// until the shoot button is pressed; the ball is launched toward the point the arrow
// aimed at, rolls into the pins (real bodies that fall), and its entry into the pins'
// "Goal" volume ends the attempt 3 seconds later: the first two mark a pin marker and
// restart the level with the next character, the third completes the level.
// `attempts` carries the attempt across those restarts only: a bowling level entered
// any other way starts again at attempt 1.
#include "meta/BowlingArrow.h"
#include "platform/core/RunLocal.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/Event.h"
#include "shell/ComponentSingleton.h"

#include <string>
#include <vector>

namespace game {

class BowlingBall : public ComponentSingleton<BowlingBall> {
public:
    static constexpr int kAttempts = 3;
    static constexpr float kAttemptEndDelay = 3.0f;
    static constexpr float kSpin = 5.0f;     // the launch's random twist (an impulse), each way
    static constexpr float kMaxSpin = 7.0f;  // radians a second: the spin a thrown ball can keep

    platform::Ref<platform::Transform> targetPosition;
    float initialVelocity = 10.0f;
    platform::Ref<platform::Rigidbody> rb;
    platform::Ref<BowlingArrow> arrow;
    bool isMoving = false;
    platform::Ref<platform::Transform> bowlingPov, playerPov, logoPov;
    platform::Ref<platform::GameObject> trail;
    platform::CallbackList bowlingAnim;
    std::vector<platform::Ref<platform::GameObject>> particles;
    static inline platform::RunLocal<int> attempts{0};
    bool shouldGo = false;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(platform::Collider& other) override;

    void PlayPinsAnim();
    void Instance_OnGameStart();
    void StartBallMovement();
    void SayNoToLookAt();
    // The attempt label's text for the attempts already made.
    static std::string AttemptText(int made);

private:
    void CutSceneDone();
    void Shoot();
    void Struck();
    static void EndAttempt();
    void ShowMarkedAttempts() const;

    static inline platform::RunLocal<bool> continuing_{false};
    bool struck_ = false;  // the pins were reached: this attempt is ending
    platform::EventToken startToken_, pinsToken_, shootToken_;
};

}  // namespace game
