// The ball games' shot: the meter's grades, the football sweep's aim, the launch toward
// near and far aims, and the result reported once.
#include "meta/BallLaunch.h"
#include "meta/SpeedoMeter.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Button.h"
#include "tests/meta/MetaTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace game;
using namespace game::test;
using platform::Vector3;
using Status = SpeedoMeter::SpeedoMeterStatus;

// Checks a shot from the meter to the reported result, first as plain calculations and then in a
// running world. The grade and the launch velocity are static functions and are tested with tables
// of cases, without any scene. The world tests put a football in place, let a frame run, and then
// call StartAiming or CollideWithObject directly, so no character has to kick. Results come back
// through OnBallHit, whose argument tells a goal from a miss, and the tests count both to show
// that a shot reports only one of them.
TEST(ShotMeter, GradesTheNeedleByItsDistanceFromTheMiddle) {
    struct Case {
        float angle, maxAngle, percent;
        Status status;
    };
    // The percentage falls evenly from the middle to the end of the dial and ignores the side: 10
    // of 90 degrees gives (1 - 10/90) * 100 = 88.89, for -10 as well. The cases at 77 and 76
    // percent sit on both sides of the border between Good and Average.
    const Case cases[] = {
        {0, 90, 100.0f, Status::Good},    {10, 90, 88.89f, Status::Good},     {-10, 90, 88.89f, Status::Good},
        {23, 100, 77.0f, Status::Good},   {24, 100, 76.0f, Status::Average},  {50, 90, 44.44f, Status::Average},
        {67, 100, 33.0f, Status::Average}, {70, 90, 22.22f, Status::Bad},     {-90, 90, 0.0f, Status::Bad},
        {30, 0, 0.0f, Status::Bad},  // a dial without angle grades nothing Good
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SpeedoMeter::PercentageAt(c.angle, c.maxAngle), c.percent, 0.01f) << c.angle;
        EXPECT_EQ(SpeedoMeter::StatusAt(c.angle, c.maxAngle), c.status) << c.angle << " of " << c.maxAngle;
    }
}

class BallWorld : public MetaTestWorld {};

TEST_F(BallWorld, TheMeterStopsOnceAndKeepsItsGrade) {
    platform::GameObject* go = platform::GameObject::Create("Meter");
    auto* button = go->AddComponent<platform::Button>();
    SpeedoMeter* meter = go->AddComponent<SpeedoMeter>();
    meter->moveSpeed = 60.0f;
    int stops = 0;
    meter->onStop.AddListener([&stops] { ++stops; });
    Frames(30);  // half a second: 30 degrees
    button->onClick.Invoke();
    button->onClick.Invoke();
    // Read after both presses, so the comparison half a second later shows that the needle stands
    // still and that the second press did not set it going again.
    const float stoppedAt = meter->currVal;
    Frames(30);
    EXPECT_EQ(stops, 1) << "a second press does nothing";
    EXPECT_EQ(meter->currVal, stoppedAt);
    EXPECT_NEAR(stoppedAt, 30.0f, 1.5f);
    EXPECT_EQ(meter->GetStatus(), Status::Average);
}

// Span 10 between the sweep ends, the goal tolerance 70: the goal is the aim only in the
// first 30 % after the end the ball left.
TEST_F(BallWorld, TheSweepAimsAtTheGoalJustAfterEitherEndAndBesideItElsewhere) {
    struct Case {
        float x;
        bool movingRight;
        const char* aim;
    };
    // Taking the ends as -5 and 5, a ball moving right at -3 has covered 2 of 10, or 20 %, and
    // aims at the goal; at -1 it has covered 40 % and aims beside it. Moving left, the share is
    // counted from the other end, so 3 is 20 % and 1 is 40 %. The miss lies on the side the ball
    // is moving to.
    const Case cases[] = {
        {-3.0f, true, "GoalAim"}, {-1.0f, true, "RightMiss"}, {4.0f, true, "RightMiss"},
        {3.0f, false, "GoalAim"}, {1.0f, false, "LeftMiss"},  {-4.0f, false, "LeftMiss"},
    };
    BallPhysics& ball = Football();
    Frames(1);
    for (const Case& c : cases) {
        ball.transform().SetPosition(Vector3(c.x, 0.2f, 0.0f));
        ball.movingRight = c.movingRight;
        ball.StartAiming();
        Frames(1);
        // Fatal, because the next line dereferences the target.
        ASSERT_TRUE(ball.targetPosition) << c.x;
        EXPECT_EQ(ball.targetPosition->gameObject().name, c.aim) << c.x << (c.movingRight ? " right" : " left");
        EXPECT_EQ(ball.iscollideWithGoal, std::string(c.aim) == "GoalAim") << c.x;
    }
}

// Where a launched ball passes the aim's horizontal distance, flying without drag.
float HeightAtAim(Vector3 from, Vector3 aim, Vector3 v, float g) {
    // The time to the aim is the horizontal distance over the horizontal speed, and the height
    // follows from it. An aim 12 away at 12 units a second takes 1 second; from 0.2 with 6 upward
    // that gives 0.2 + 6 - 4.905 = 1.295. The velocity needs a horizontal part, otherwise this
    // divides by zero.
    const Vector3 flat(aim.x - from.x, 0.0f, aim.z - from.z);
    const float horizontal = std::sqrt(v.x * v.x + v.z * v.z);
    const float t = flat.magnitude() / horizontal;
    return from.y + v.y * t - 0.5f * g * t * t;
}

TEST(BallLaunch, EveryAimNearOrFarGetsAFiniteVelocityThatLandsOnIt) {
    struct Case {
        Vector3 aim;
        float speed;
        bool reachable;
    };
    const float g = 9.81f;
    const Vector3 from(0.0f, 0.2f, 0.0f);
    // On level ground a launch reaches at most speed * speed / g: 20 gives about 40.8, enough for
    // 12 but not for 100, and 5 gives about 2.5, too little for 12.
    const Case cases[] = {
        {{0, 1, 12}, 70, true},   {{0, 1, 12}, 20, true},   {{-4.6f, 1.2f, 12.8f}, 30, true},
        {{0, 0.2f, 3}, 20, true}, {{0, 8, 5}, 20, true},    {{0, 0.2f, 100}, 20, false},
        {{30, 5, 200}, 10, false}, {{0, 1, 12}, 5, false},
    };
    for (const Case& c : cases) {
        const Vector3 v = BallLaunch::Velocity(from, c.aim, c.speed, g);
        // Out of reach, the equation for the launch angle has no real solution, and a plain square
        // root would give NaN here.
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << c.aim.z;
        // The tolerance grows with the distance, since a small error in the angle counts for more
        // far out: 0.022 at 12 and 0.11 at 100.
        EXPECT_NEAR(HeightAtAim(from, c.aim, v, g), c.aim.y, 0.01f + 0.001f * c.aim.z) << c.aim.z;
        // A reachable aim keeps the launch speed; one out of reach gets more.
        if (c.reachable) EXPECT_NEAR(v.magnitude(), c.speed, 0.01f) << c.aim.z;
        else EXPECT_GT(v.magnitude(), c.speed) << c.aim.z;
        const Vector3 flat = Vector3(c.aim.x, 0.0f, c.aim.z).normalized();
        EXPECT_NEAR(Vector3::Dot(Vector3(v.x, 0.0f, v.z).normalized(), flat), 1.0f, 1e-4f) << "heads for the aim";
    }
    EXPECT_EQ(BallLaunch::Velocity(from, from, 20.0f, g), Vector3::zero) << "an aim on the ball gives no velocity";
}

TEST_F(BallWorld, AKickedBallFliesThroughItsAimInThePhysicsWorld) {
    BallPhysics& ball = Football();
    ball.transform().SetPosition(Vector3(0.0f, 0.2f, 0.0f));
    ball.initialVelocity = 20.0f;
    Frames(1);
    ball.CollideWithObject(&FootOn(ball), nullptr);
    const Vector3 aim = ball.targetPosition->position();
    // A height of -100 means the aim's depth has not been crossed yet. If the ball does not get
    // there within 120 frames, or 2 seconds, the value stays and fails the check below.
    float heightAtAim = -100.0f;
    for (int i = 0; i < 120 && heightAtAim < -50.0f; ++i) {
        const Vector3 before = ball.transform().position();
        Frames(1);
        const Vector3 after = ball.transform().position();
        // At 20 units a second the ball can move a third of a unit in one frame, so the height is
        // interpolated between the two frames around the aim. From z 11.8 to 12.1 with the aim at
        // 12, it is taken two thirds of the way.
        if (before.z < aim.z && after.z >= aim.z)
            heightAtAim = before.y + (after.y - before.y) * (aim.z - before.z) / (after.z - before.z);
    }
    EXPECT_NEAR(heightAtAim, aim.y, 0.2f);
}

TEST_F(BallWorld, AGoalIsReportedOnceHoweverOftenTheBallMeetsTheGoal) {
    BallPhysics& ball = Football();
    int goals = 0, misses = 0;
    ball.OnBallHit.Add([&](bool goal) { ++(goal ? goals : misses); });
    Frames(1);
    platform::GameObject& mouth = GoalVolume(ball.transform().position(), Vector3(2, 2, 2));
    Frames(3);
    // Switching the volume off and on again makes the resting ball enter it a second time.
    mouth.SetActive(false);
    Frames(2);
    mouth.SetActive(true);
    Frames(3);
    EXPECT_EQ(goals, 1);
    EXPECT_EQ(misses, 0);
    EXPECT_TRUE(ball.GoalMet());
}

// The sweep aimed at the goal, but the ball flies where no goal is: after 5 seconds the
// miss is reported (once), and a goal met later changes nothing.
TEST_F(BallWorld, AGoalAimedShotThatMeetsNoGoalIsReportedAsAMissOnce) {
    BallPhysics& ball = Football();
    int goals = 0, misses = 0;
    ball.OnBallHit.Add([&](bool goal) { ++(goal ? goals : misses); });
    Frames(1);
    // Just after the left end and moving right, so the sweep picks the goal; the assertion below
    // makes sure of it before the kick.
    ball.transform().SetPosition(Vector3(-4.0f, 0.2f, 0.0f));
    ball.movingRight = true;
    ball.StartAiming();
    Frames(1);
    ASSERT_TRUE(ball.iscollideWithGoal);
    ball.CollideWithObject(&FootOn(ball), nullptr);
    ball.CollideWithObject(&FootOn(ball), nullptr);  // a second touch is ignored
    Run(4.9f);
    EXPECT_EQ(misses, 0) << "not before the 5 seconds";
    Run(0.2f);
    EXPECT_EQ(misses, 1);
    // Put where the ball is now, after the miss has been reported, so that the ball really meets a
    // goal and only the earlier report can keep it from counting.
    GoalVolume(ball.transform().position(), Vector3(3, 3, 3));
    Run(1.0f);
    EXPECT_EQ(goals, 0);
    EXPECT_EQ(misses, 1);
}

TEST_F(BallWorld, ThePresentBallOfAListIsItsLastPresentEntry) {
    BallPhysics& first = Football();
    BallPhysics& second = Football();
    BallPhysics& third = Football();
    EXPECT_EQ(BallPhysics::Instance(), &first) << "the first ball is the registered one";
    using List = std::vector<platform::Ref<BallPhysics>>;
    EXPECT_EQ(BallPhysics::GetNotNullInstance(List{&first, &second, &third}), &third);
    // No frame runs before the next check: a destroyed ball counts as absent at once, just like a
    // null entry, and the search falls back to the second.
    platform::Destroy(&third.gameObject());
    EXPECT_EQ(BallPhysics::GetNotNullInstance(List{nullptr, &second, &third}), &second);
    EXPECT_EQ(BallPhysics::GetNotNullInstance(List{}), nullptr);
    EXPECT_EQ(BallPhysics::GetNotNullInstance(List{nullptr, &third}), nullptr);
}
