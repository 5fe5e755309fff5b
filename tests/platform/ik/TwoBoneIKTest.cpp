/*
 * Checks the two-bone solver as pure arithmetic, with no scene or engine. Each test builds a chain
 * of three points and two rotations and asks Solve for new rotations. Where positions matter,
 * Apply turns these back into joint positions to compare with the goal. Random chains cover the
 * general case, and hand-made ones cover goals out of reach, hints, partial weights and chains
 * with no usable direction.
 */
#include "platform/ik/TwoBoneIK.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

struct Joints {
    Vector3 mid, tip;
};

// Where the joints end up when root and mid take the solved rotations (bones are rigid).
Joints Apply(const TwoBoneChain& c, const TwoBoneSolution& s) {
    // Solved rotation times the inverse of the old one is the turn the bone made; applied to the
    // old bone vector it gives the new one at the same length.
    Vector3 mid = c.root + (s.rootRotation * Quaternion::Inverse(c.rootRotation)) * (c.mid - c.root);
    // Both rotations are in world space, so the lower bone takes the mid joint's turn alone;
    // multiplying in the root's turn would count it twice.
    Vector3 tip = mid + (s.midRotation * Quaternion::Inverse(c.midRotation)) * (c.tip - c.mid);
    return {mid, tip};
}

bool Finite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// A small deterministic source of varied chains.
class Lcg {
public:
    float Next(float lo, float hi) {
        // Unsigned arithmetic wraps at 64 bits, which this generator relies on.
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        // Takes the top 24 bits, which a float holds exactly, and scales them so that both lo and
        // hi can come out.
        return lo + (hi - lo) * float((state_ >> 40) & 0xFFFFFF) / float(0xFFFFFF);
    }
    Vector3 Point(float r) { return {Next(-r, r), Next(-r, r), Next(-r, r)}; }

private:
    // The fixed start gives each run the same sequence, so a failing case number can be
    // reproduced.
    unsigned long long state_ = 12345;
};

// The middle joint sits 0.01 off the straight line, which gives the chain a bend direction of its
// own without a hint.
TwoBoneChain ArmAlongX() {
    return {{0, 0, 0}, {0.3f, 0, 0.01f}, {0.55f, 0, 0}, Quaternion::Euler(0, 10, 0), Quaternion::Euler(5, 0, 0)};
}

TEST(TwoBoneIK, ReachableGoalsAreReachedWithinATenthOfAMillimetre) {
    Lcg rng;
    for (int i = 0; i < 300; ++i) {
        TwoBoneChain c;
        c.root = rng.Point(1.0f);
        c.mid = c.root + rng.Point(0.5f);
        c.tip = c.mid + rng.Point(0.5f);
        c.rootRotation = Quaternion::Euler(rng.Next(-180, 180), rng.Next(-180, 180), rng.Next(-180, 180));
        c.midRotation = Quaternion::Euler(rng.Next(-180, 180), rng.Next(-180, 180), rng.Next(-180, 180));
        float upper = Vector3::Distance(c.root, c.mid), lower = Vector3::Distance(c.mid, c.tip);
        // Very short bones are skipped here; bones of no length have their own test below.
        if (upper < 0.05f || lower < 0.05f) continue;
        // A goal strictly inside the reachable shell.
        float lo = std::fabs(upper - lower), hi = upper + lower;
        Vector3 dir = rng.Point(1.0f).normalized();
        if (dir == Vector3::zero) continue;
        // Keeps 2% away from both limits. With bones of 0.4 and 0.1 the shell runs from 0.3 to
        // 0.5, and goals fall between 0.304 and 0.496.
        Vector3 target = c.root + dir * rng.Next(lo + 0.02f * (hi - lo), hi - 0.02f * (hi - lo));
        Vector3 hintPoint = c.root + rng.Point(1.0f);
        // Odd cases solve with a hint and even ones without, so both paths must reach the goal.
        const Vector3* hint = i % 2 ? &hintPoint : nullptr;

        Joints j = Apply(c, TwoBoneIK::Solve(c, target, 1.0f, hint));
        EXPECT_LT(Vector3::Distance(j.tip, target), 1e-4f) << "case " << i;
        EXPECT_NEAR(Vector3::Distance(c.root, j.mid), upper, 1e-4f) << "bones keep their length, case " << i;
    }
}

TEST(TwoBoneIK, UnreachableGoalStretchesTheChainStraightTowardIt) {
    TwoBoneChain c = ArmAlongX();
    // About 2.07 from the root, while the chain is only about 0.55 long.
    Vector3 target{0.2f, 2.0f, 0.5f};
    Joints j = Apply(c, TwoBoneIK::Solve(c, target, 1.0f));
    Vector3 dir = (target - c.root).normalized();
    float reach = Vector3::Distance(c.root, c.mid) + Vector3::Distance(c.mid, c.tip);
    EXPECT_LT(Vector3::Distance(j.tip, c.root + dir * reach), 1e-4f);
    // The cross product with a unit direction has the length of the elbow's distance from that
    // line.
    EXPECT_LT(Vector3::Cross(j.mid - c.root, dir).magnitude(), 1e-4f) << "the elbow lies on the line";
}

TEST(TwoBoneIK, HintChoosesTheSideTheMidJointBendsTo) {
    TwoBoneChain straight{{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}, Quaternion::identity, Quaternion::identity};
    // Two bones of 0.5 spanning 0.8 put the middle joint sqrt(0.25 - 0.16) = 0.3 off the line,
    // well past the 0.1 asked for below.
    Vector3 target{0.8f, 0, 0};
    for (float side : {1.0f, -1.0f}) {
        Vector3 hint{0.5f, 0, side};
        Joints j = Apply(straight, TwoBoneIK::Solve(straight, target, 1.0f, &hint));
        EXPECT_LT(Vector3::Distance(j.tip, target), 1e-4f);
        // Multiplying by the side makes a bend toward the hint positive for both hints.
        EXPECT_GT(j.mid.z * side, 0.1f) << "bends toward the hint on side " << side;
    }
}

TEST(TwoBoneIK, WeightBlendsFromTheGivenPose) {
    TwoBoneChain c = ArmAlongX();
    Vector3 target{0.1f, 0.3f, 0.2f};
    TwoBoneSolution none = TwoBoneIK::Solve(c, target, 0.0f);
    // Weight 0 has to return the given rotations exactly, hence no tolerance.
    EXPECT_EQ(none.rootRotation.x, c.rootRotation.x);
    EXPECT_EQ(none.rootRotation.w, c.rootRotation.w);
    EXPECT_EQ(none.midRotation.y, c.midRotation.y);
    TwoBoneSolution full = TwoBoneIK::Solve(c, target, 1.0f);
    TwoBoneSolution half = TwoBoneIK::Solve(c, target, 0.5f);
    // Weight is a share of the turning angle: half weight turns each joint half as far as the full
    // solve.
    EXPECT_NEAR(Quaternion::Angle(c.rootRotation, half.rootRotation),
                Quaternion::Angle(c.rootRotation, full.rootRotation) / 2, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(c.midRotation, half.midRotation),
                Quaternion::Angle(c.midRotation, full.midRotation) / 2, 0.05f);
}

TEST(TwoBoneIK, DegenerateChainsComeBackUnchangedAndFinite) {
    const Vector3 origin{0, 0, 0};
    struct Case {
        const char* what;
        TwoBoneChain chain;
        Vector3 target;
    } cases[] = {
        {"upper bone of no length", {origin, origin, {1, 0, 0}, Quaternion::identity, Quaternion::identity}, {0.5f, 0.5f, 0}},
        {"lower bone of no length", {origin, {1, 0, 0}, {1, 0, 0}, Quaternion::identity, Quaternion::identity}, {0, 1, 0}},
        {"target on the root", ArmAlongX(), origin},
    };
    for (const Case& c : cases) {
        TwoBoneSolution s = TwoBoneIK::Solve(c.chain, c.target, 1.0f);
        EXPECT_TRUE(Finite(s.rootRotation) && Finite(s.midRotation)) << c.what;
        // With no direction to solve for, the root keeps its rotation; the mid rotation is only
        // required to be finite.
        EXPECT_NEAR(Quaternion::Angle(s.rootRotation, c.chain.rootRotation), 0.0f, 1e-3f) << c.what;
    }
    TwoBoneChain straight{origin, {0.5f, 0, 0}, {1, 0, 0}, Quaternion::identity, Quaternion::identity};
    // The goals fold the chain, turn it to the opposite side, and lie exactly at its full reach of
    // 1.
    for (Vector3 target : {Vector3{0.5f, 0, 0}, Vector3{-0.7f, 0, 0}, Vector3{1, 0, 0}}) {
        // Such a hint names no side to bend to, so only the tip's position is checked and not the
        // elbow's.
        Vector3 hint = straight.mid;  // hint on the chain's own line
        TwoBoneSolution s = TwoBoneIK::Solve(straight, target, 1.0f, &hint);
        ASSERT_TRUE(Finite(s.rootRotation) && Finite(s.midRotation));
        EXPECT_LT(Vector3::Distance(Apply(straight, s).tip, target), 1e-4f) << "straight chain folds to " << target.x;
    }
}

}  // namespace
}  // namespace platform
