#pragma once
// The ball of the ball games. It waits frozen where the scene put it; when the
// character's run-up reaches its freeze point (`FreezeAction`) it aims: a football
// slides between its two sweep ends and aims at the goal only in the first part of
// the span after an end, a golf ball takes the aim and speed of the shot meter's
// grade, a bowling ball slides invisibly carrying its aim along. The character's
// touch (or a thrown hand-ball, through `ThrowTrigger`) unfreezes and launches it
// toward its aim. The result is reported once through `OnBallHit`: a goal when it
// meets an object tagged "Goal", a miss 5 seconds after the touch when it met none.
#include "character/ActionBall.h"
#include "character/IKType.h"
#include "meta/IBall.h"
#include "meta/MetaTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Sequence.h"

#include <vector>

namespace game {

class BallPhysics : public IBall<BallPhysics>, public ActionBall {
public:
    static constexpr float kMissCheckSeconds = 5.0f;
    static constexpr float kSpinImpulse = 5.0f;
    static constexpr float kEndReached = 0.01f;

    platform::Ref<platform::Transform> targetPosition;
    platform::Ref<platform::Transform> _target;
    float initialVelocity = 10.0f;
    platform::Ref<platform::Rigidbody> rb;
    bool isMoving = false;
    platform::Ref<platform::Transform> leftTargetPos, rightTargetPos;
    platform::Ref<platform::Transform> leftSide, rightSide;
    float movementSpeed = 2.0f;
    bool movingRight = false;
    bool canMoveAnyMore = false;
    platform::Ref<platform::SphereCollider> footBallCollider;
    float footBallColliderRadius = 0.0f;
    float footBallHitTolerance = 70.0f;
    BallType ballType = BallType::FootBall;
    platform::Ref<platform::Transform> poorShotPoint, averageShotPoint, goodShotPoint;
    float golf_poorVel = 0.0f, golf_avgVel = 0.0f, golf_goodVel = 0.0f;
    platform::Event<bool> OnBallHit;
    platform::Event<> OnBallCollide;
    platform::Ref<platform::MeshRenderer> meshRenderer;
    // The aim is the goal (set by the football sweep) or a "Goal" object was met.
    bool iscollideWithGoal = false;
    std::vector<platform::Ref<platform::GameObject>> playerTriggers;
    int animEndIndex = 0;
    bool wasCollideWithBall = false;
    bool trunOnParticles = true;
    std::vector<platform::Ref<platform::GameObject>> particles;
    int cameraPosition = 0;
    std::vector<IKType> actionIks;
    int triggersRequiredToPerformAction = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnCollisionEnter(platform::Collision& collision) override;

    void StartBallMovement();
    // The touch: `ballPos` (may be null) is where a thrown hand-ball puts the ball.
    void CollideWithObject(platform::GameObject* toucher, platform::Transform* ballPos);
    void CheckIfCollideWithGoal();
    // Reports the result the flags hold now.
    void CheckGameState();
    void TweenFootBallLeftAndRight(bool followTarget);
    void SetGolfBallTarget();
    void TrunOnParticles();
    void ResetBallProps();
    // The aiming phase: the character's run-up reached its freeze point.
    void StartAiming();

    // A "Goal" object was met (not only aimed at).
    bool GoalMet() const { return goalMet_; }
    // The result was reported.
    bool Reported() const { return reported_; }

private:
    void Contact(platform::GameObject& other);
    // Raises OnBallHit once; later results are ignored.
    void Report(bool goal);
    platform::Sequence MissCheck();
    void OnFreezeAction();

    bool goalMet_ = false;
    bool reported_ = false;
    platform::EventToken freezeToken_;
};

}  // namespace game
