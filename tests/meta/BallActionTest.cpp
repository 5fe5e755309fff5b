// A ball as the task's end trigger: the finger's sideways motion scrubs the character's
// action, and the character's freeze point starts the ball's aim.
#include "meta/BallPhysics.h"
#include "tests/character/LimbScene.h"

#include <gtest/gtest.h>

using namespace game;
using namespace game::test;

// Places one ball ahead of the character as the level's only action end trigger, then checks both
// directions of the link: the finger's motion reaches the animator as ActionSpeed, and the
// character's freeze point reaches the ball as canMoveAnyMore.
class BallAction : public LimbSceneTest {
protected:
    BallPhysics& BallAsEndTrigger() {
        platform::GameObject* go = platform::GameObject::Create("Ball");
        go->transform().SetPosition({0.0f, 0.2f, 0.9f});
        go->AddComponent<platform::Rigidbody>();
        BallPhysics* ball = go->AddComponent<BallPhysics>();
        level->actionEndTriggers = {go};
        return *ball;
    }
};

TEST_F(BallAction, SidewaysMotionScrubsTheKickTowardTheBall) {
    BallAsEndTrigger();
    HandOver({IKType::rightLeg}, false);
    // The three cases fit a clamp to -1..1: 30 to the right gives 1, 30 to the left gives -1, and
    // 0.5 stays 0.5.
    for (const auto& [dx, expected] : {std::pair{30.0f, 1.0f}, {-30.0f, -1.0f}, {0.5f, 0.5f}}) {
        Press(500, 400);
        MoveTo(500 + dx, 400);
        EXPECT_NEAR(control->playerAnimator->GetFloat("ActionSpeed"), expected, 1e-4f) << dx;
        Release(500 + dx, 400);
    }
}

TEST_F(BallAction, TheFreezePointStartsTheRegisteredBallsAim) {
    BallPhysics& ball = BallAsEndTrigger();
    Frame();
    // Checked before the freeze, so that the flag seen afterwards can only come from FreezeAction.
    EXPECT_FALSE(ball.canMoveAnyMore);
    control->playerAnimController->FreezeAction(0);
    EXPECT_TRUE(ball.canMoveAnyMore);
}
