// The shot meter and the throw: which class an arrow angle gives and where that class's
// throw lands, the reward label over the dial, and a shot pressed while one flies.
#include "meta/BallLaunch.h"
#include "platform/physics/Physics.h"
#include "tests/basketball/BasketballTestScene.h"

#include <cmath>

using namespace game;
using namespace game::test;
using platform::Vector3;

namespace {

// The closest the ballistic path from `from` at `v` comes to `point` within 5 seconds.
float Miss(Vector3 from, Vector3 v, Vector3 point, float g) {
    // The search samples the arc rather than solving for it: 5 s in steps of 0.0005 s gives about
    // 10,000 points. Neighbouring points lie the speed times 0.0005 apart, so at 20 units a second
    // they are 0.01 apart, which is what lets a caller use a tolerance as tight as 0.02. A coarser
    // step would report misses that the throw does not have.
    float best = 1e9f;
    for (float t = 0.0f; t < 5.0f; t += 0.0005f) {
        // `g` is a positive magnitude; the minus sign here turns it downward, so passing a signed
        // gravity would bend the path up.
        const Vector3 at = from + v * t + Vector3(0.0f, -0.5f * g * t * t, 0.0f);
        best = std::min(best, Vector3::Distance(at, point));
    }
    return best;
}

}  // namespace

class BasketballShot : public BasketballScene {};

TEST_F(BasketballShot, TheArrowsAngleClassesTheShotAndPicksItsTarget) {
    struct Row {
        float degrees;
        int target;  // States entry, -1: the last target stays
        BasketBallControl::ShotClass shot;
    };
    // The rows sit on both sides of each border, and the two sides of the dial do not mirror each
    // other: -26.5 is still perfect and -27 average, while 30 is already poor although 330, the
    // same place as -30, is average. -100 lies between the poor -99 and the failed -101 and
    // matches no class.
    const Row rows[] = {
        {0, 0, {.perfect = true}},     {25, 0, {.perfect = true}},  {-26.5f, 0, {.perfect = true}},
        {-27, 1, {.average = true}},   {330, 1, {.average = true}}, {-35, 2, {.poor = true}},
        {30, 2, {.poor = true}},       {100, 2, {.poor = true}},    {-99, 2, {.poor = true}},
        {101, 3, {.failed = true}},    {-101, 3, {.failed = true}}, {180, 3, {.failed = true}},
        {-100, -1, {}},
    };
    BasketBallControl& b = Enter(0, -1);
    for (const Row& row : rows) {
        // Cleared for each row so that a check which picks no target shows up as null. Without
        // this, the -100 row would still hold States[3] from the 180 row before it.
        b.targetPosition = nullptr;
        AimArrow(b, row.degrees);
        b.StateCheck();
        const BasketBallControl::ShotClass got{b.isPerfectShot, b.isAverageShot, b.isPoorShot, b.isFailShot};
        EXPECT_EQ(got, row.shot) << row.degrees;
        EXPECT_EQ(b.targetPosition.get(), row.target < 0 ? nullptr : b.States[size_t(row.target)].get())
            << row.degrees;
    }
}

TEST_F(BasketballShot, TheRewardLabelFollowsTheArrow) {
    // The label is asked for angles from 0 up to 360, so the left side of the dial appears as 300
    // to 340 here.
    const std::pair<float, const char*> rows[] = {{0, "500"},   {20, "500"}, {45, "250"},  {80, "50"},  {200, "50"},
                                                  {250, "50"},  {300, "250"}, {330, "50"}, {340, "500"}};
    for (const auto& [z, label] : rows) EXPECT_STREQ(BasketBallControl::RewardLabel(z), label) << z;
    BasketBallControl& b = Enter(0, -1);
    b.isMoving = true;  // the meter holds still
    // -40 is the same place as 320, and the label has to come from that wrapped value.
    AimArrow(b, -40.0f);
    Frames(1);
    EXPECT_EQ(Find("Reward").GetComponent<platform::Text>()->text, "250") << "320 degrees";
}

TEST_F(BasketballShot, EachClassesThrowLandsOnItsPointAndAFarOneStaysFinite) {
    BasketBallControl& b = Enter(0, -1);
    const float g = platform::Physics::gravity().magnitude();
    const Vector3 from = b.transform().position();
    std::vector<Vector3> aims;
    for (const auto& state : b.States) aims.push_back(state->position());
    // No arc at the given launch speed gets this far, yet the loop holds this aim to the same 0.02
    // as the others, so a velocity that is finite but falls short fails too.
    aims.push_back(from + Vector3(0.0f, 2.0f, 40.0f));  // beyond the reach of the launch speed
    for (const Vector3& aim : aims) {
        const Vector3 v = BallLaunch::Velocity(from, aim, b.initialVelocity, g);
        // Checked before the miss is measured, because a NaN would be hidden there: std::min keeps
        // `best` when the comparison with NaN is false, and the result would be the meaningless
        // starting 1e9.
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << aim.z;
        EXPECT_LT(Miss(from, v, aim, g), 0.02f) << "aim at z " << aim.z;
    }
}

TEST_F(BasketballShot, APerfectShotScoresInTheSceneAndAShotInFlightIsNotCounted) {
    BasketBallControl& b = Enter(0, -1);
    ShootAt(b, 0.0f, 0.2f);
    EXPECT_TRUE(b.isMoving);
    // Taken while the ball is flying, to compare with the angle one second later.
    const float swing = b.arrow->localEulerAngles().z;
    b.Shot();
    EXPECT_EQ(b.Attempts, 1) << "a press while the ball flies";
    Run(1.0f);
    EXPECT_EQ(int(GoalTrigger::GoalNumber), 1);
    EXPECT_FLOAT_EQ(b.arrow->localEulerAngles().z, swing) << "the meter is frozen during the shot";
    EXPECT_EQ(Find("Goals").GetComponent<platform::Text>()->text, "Goal:- 1");
    EXPECT_EQ(Find("Attempts").GetComponent<platform::Text>()->text, "Number of Attempts:- 1");
    EXPECT_TRUE(b.attemptBalls[0]->activeSelf());
    EXPECT_FLOAT_EQ(b.lerpSpeed, 1.2f) << "each basket speeds the meter up";
    // Three seconds after the shot the ball has been returned; at one second the meter was still
    // frozen.
    Run(2.0f);
    EXPECT_FALSE(b.isMoving) << "the ball is back for the next shot";
}
