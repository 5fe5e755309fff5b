// The Bullet layer on its own: stepping, pair rules, narrow-phase contact
// events, ray casts, determinism and the joint constraints.
#include "BulletTestWorld.h"

#include "platform/physics/JointConstraints.h"

#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using namespace platform;
using physics_test::BulletTestWorld;

// Drives PhysicsWorld, its contact tracker and the constraint makers directly with Bullet objects,
// with no engine or components in between. A test fills a BulletTestWorld, sets poses or
// velocities, calls Step, and then reads the Bullet bodies or the tracker, whose events describe
// the latest step only. Phases turns those events into a short string, so one comparison covers
// kind, phase, pair and order. Expected numbers come from the step length below, so every Step
// call has to use it.
constexpr btScalar kDt = btScalar(0.02);

// Writes T for a trigger or C for a solid contact, then E, S or X for the phase, then the two
// collider ids and a space: "TE2-5 ".
std::string Phases(const ContactTracker& t) {
    std::string s;
    // The phase is used as an index into "ESX", so the enum has to keep the order enter, stay,
    // exit.
    for (const ContactEvent& e : t.events())
        s += std::string(e.trigger ? "T" : "C") + "ESX"[int(e.phase)] + std::to_string(e.a) + "-" +
             std::to_string(e.b) + " ";
    return s;
}

TEST(LayerMatrix, RowsFromSettingsCollideOnlyWhereBothAgree) {
    // Each entry is a row of bits, bit n standing for layer n. Row 2 accepts layer 1, but row 1 is
    // 0b001 and lacks bit 2, so 1 and 2 do not collide. Layers without a row, such as 3, collide;
    // numbers outside 0 to 31 never do.
    const LayerMatrix m = LayerMatrix::FromJson(nlohmann::json::array({0b011, 0b001, 0b111}));
    const struct {
        int a, b;
        bool collide;
    } cases[] = {{0, 0, true}, {0, 1, true}, {1, 0, true}, {1, 2, false}, {2, 1, false}, {0, 2, false},
                 {2, 2, true}, {3, 31, true}, {0, 32, false}, {-1, 0, false}};
    for (const auto& c : cases) EXPECT_EQ(m.Collides(c.a, c.b), c.collide) << c.a << "," << c.b;
    // An object instead of an array, a negative number, a fraction, a string, and 2^32, which
    // needs a 33rd bit. All of them parse as JSON, so the exception comes from FromJson.
    for (const char* bad : {R"({"0": 1})", R"([-1])", R"([1.5])", R"(["all"])", R"([4294967296])"})
        EXPECT_THROW(LayerMatrix::FromJson(nlohmann::json::parse(bad)), std::invalid_argument) << bad;
}

TEST(PhysicsWorld, FreeFallFollowsTheStepFormula) {
    BulletTestWorld w;
    btRigidBody& ball = w.Body(w.Sphere(0.5, 1), 1, btVector3(0, 100, 0));
    // The drop is 9.81 * 0.0004 * 1275 = 5.003. The continuous formula would give 4.905, so the
    // tolerance tells the two apart.
    const int steps = 50;
    for (int i = 0; i < steps; ++i) w.world.Step(kDt);
    // Semi-implicit Euler: v += g dt, then x += v dt.
    const double expected = 100.0 - 9.81 * kDt * kDt * steps * (steps + 1) / 2.0;
    EXPECT_NEAR(ball.getWorldTransform().getOrigin().y(), expected, 1e-3);
    EXPECT_NEAR(ball.getLinearVelocity().y(), -9.81 * kDt * steps, 1e-4);
}

TEST(PhysicsWorld, BallComesToRestOnTheGround) {
    BulletTestWorld w;
    // Sizes here are half extents: 0.5 around y = -0.5 puts the top at 0.
    w.Object(w.Box(btVector3(10, 0.5, 10), 1), btVector3(0, -0.5, 0), false);
    btRigidBody& ball = w.Body(w.Sphere(0.5, 2), 1, btVector3(0, 3, 0));
    for (int i = 0; i < 150; ++i) w.world.Step(kDt);
    EXPECT_NEAR(ball.getWorldTransform().getOrigin().y(), 0.5, 0.02);
    EXPECT_NEAR(ball.getLinearVelocity().length(), 0.0, 0.05);
}

// Which pairs the world lets touch: bodies, triggers and the layer matrix.
TEST(PhysicsWorld, PairRulesDecideWhichCollidersTouch) {
    enum Kind { Static, StaticTrigger, Kinematic, Dynamic };
    // A pair needs a body on at least one side, and a solid pair needs a dynamic one. A trigger is
    // content with a kinematic body. The layer matrix can veto a pair that would otherwise touch.
    const struct {
        Kind a, b;
        bool ignoreLayers;
        bool touches;
    } cases[] = {
        {Static, StaticTrigger, false, false},   // nothing moves: no body on either side
        {Kinematic, Static, false, false},       // solid pair without a dynamic body
        {Kinematic, Kinematic, false, false},
        {Kinematic, StaticTrigger, false, true},
        {Dynamic, Static, false, true},
        {Dynamic, StaticTrigger, false, true},
        {Dynamic, Kinematic, false, true},
        {Dynamic, Static, true, false},          // layers 3 and 4 ignore each other
        {Kinematic, StaticTrigger, true, false},
    };
    for (const auto& c : cases) {
        BulletTestWorld w;
        if (c.ignoreLayers) {
            // Set before the objects are added, so no pair has formed under the default matrix.
            LayerMatrix m;
            m.SetCollides(3, 4, false);
            w.world.SetLayers(m);
        }
        w.world.SetGravity(btVector3(0, 0, 0));
        auto make = [&](Kind k, int id, int layer) {
            btCollisionShape& s = w.Box(btVector3(0.5, 0.5, 0.5), id);
            // Ids 1 and 2 give z = 0.5 and 1.0, so the unit boxes overlap by half and only the
            // pair rules decide the outcome.
            const btVector3 at(0, 0, id * btScalar(0.5));
            if (k == Static || k == StaticTrigger) w.Object(s, at, k == StaticTrigger, layer);
            else w.Body(s, k == Dynamic ? 1 : 0, at, layer);
        };
        make(c.a, 1, 3);
        make(c.b, 2, 4);
        w.world.Step(kDt);
        EXPECT_EQ(w.world.contacts().Touching(1, 2), c.touches) << "case " << int(c.a) << "/" << int(c.b);
    }
}

TEST(PhysicsWorld, CollidersOfOneBodyNeverTouch) {
    BulletTestWorld w;
    w.world.SetGravity(btVector3(0, 0, 0));
    btRigidBody& body = w.Body(w.Sphere(0.5, 1), 1, btVector3(0, 0, 0));
    // The trigger carries the body's own number. As a separate object it would be a dynamic body
    // against a trigger at the same spot, a pair that does touch.
    w.Object(w.Sphere(0.5, 2), btVector3(0, 0, 0), true, 0, BodyOf(body));
    w.world.Step(kDt);
    EXPECT_EQ(w.world.contacts().pairCount(), 0u);
}

// A body passes through a trigger: enter once, stay while inside, exit once;
// the order of events within a step follows the collider ids.
TEST(PhysicsWorld, TriggerReportsEnterStayExitFromTheNarrowPhase) {
    BulletTestWorld w;
    w.world.SetGravity(btVector3(0, 0, 0));
    w.Object(w.Box(btVector3(1, 1, 1), 5), btVector3(0, 0, 0), true);
    btRigidBody& ball = w.Body(w.Sphere(0.25, 2), 0, btVector3(-3, 0, 0));
    std::string log;
    for (int i = 0; i < 7; ++i) {
        // The ball visits x = -3 to 3. With radius 0.25 it meets the box at -1, 0 and 1, and is
        // 0.75 clear at 2, which gives enter, two stays and the exit. The lower id comes first in
        // the pair although the trigger was added first.
        BulletTestWorld::Place(ball, btVector3(btScalar(-3 + i), 0, 0));
        w.world.Step(kDt);
        log += std::to_string(i) + ":" + Phases(w.world.contacts());
    }
    EXPECT_EQ(log, "0:1:2:TE2-5 3:TS2-5 4:TS2-5 5:TX2-5 6:");
}

// Bounding boxes overlap at the corner but the shapes do not: no event.
TEST(PhysicsWorld, NearMissAtACornerIsNoContact) {
    BulletTestWorld w;
    w.world.SetGravity(btVector3(0, 0, 0));
    w.Object(w.Box(btVector3(1, 1, 1), 1), btVector3(0, 0, 0), true);
    // The sphere is 0.42 from the box edge, more than its radius, inside the bounding boxes.
    w.Body(w.Sphere(0.4, 2), 0, btVector3(1.3, 1.3, 0));
    w.world.Step(kDt);
    EXPECT_EQ(Phases(w.world.contacts()), "");
}

TEST(PhysicsWorld, CompoundContactsNameTheChildCollider) {
    BulletTestWorld w;
    w.world.SetGravity(btVector3(0, 0, 0));
    w.Object(w.Box(btVector3(0.5, 0.5, 0.5), 9), btVector3(3, 0, 0), true);
    // The compound is tagged -1, so an event naming it instead of a child would show in the
    // string. The cast holds because Shape returns the same object it was given.
    btCompoundShape& compound = static_cast<btCompoundShape&>(w.Shape(std::make_unique<btCompoundShape>(), -1));
    // The box spans x from 2.5 to 3.5. The child at 2.5 reaches to 3.0 and overlaps it, the one at
    // -2.5 is far away, so only id 4 may appear.
    compound.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(-2.5, 0, 0)), &w.Sphere(0.5, 3));
    compound.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(2.5, 0, 0)), &w.Sphere(0.5, 4));
    w.Body(compound, 1, btVector3(0, 0, 0));
    w.world.Step(kDt);
    EXPECT_EQ(Phases(w.world.contacts()), "TE4-9 ");
}

TEST(PhysicsWorld, SolidContactCarriesPointsNormalAndImpulse) {
    BulletTestWorld w;
    w.Object(w.Box(btVector3(5, 0.5, 5), 1), btVector3(0, -0.5, 0), false);
    // Contacts of a step are found at its start, so the ball already sinks in a little.
    btRigidBody& ball = w.Body(w.Sphere(0.5, 2), 1, btVector3(0, 0.49, 0));
    // The contact has to stop this downward motion, which guarantees an impulse above zero.
    ball.setLinearVelocity(btVector3(0, -2, 0));
    w.world.Step(kDt);
    const ContactTracker& t = w.world.contacts();
    ASSERT_EQ(Phases(t), "CE1-2 ");
    const ContactEvent& e = t.events()[0];
    ASSERT_GE(e.pointCount, 1);
    // An event does not hold its points: it names a range in the tracker's shared list by first
    // index and count. The two assertions above must pass before either is used as an index.
    const ContactPointData& p = t.points()[size_t(e.firstPoint)];
    EXPECT_NEAR(p.point.y(), 0.0, 0.03);
    EXPECT_NEAR(p.normal.y(), -1.0, 1e-4);  // from the ball (2) toward the ground (1)
    EXPECT_GT(p.impulse, 0);
}

TEST(PhysicsWorld, ForgottenColliderEndsItsPairsOnce) {
    BulletTestWorld w;
    w.world.SetGravity(btVector3(0, 0, 0));
    w.Object(w.Box(btVector3(1, 1, 1), 1), btVector3(0, 0, 0), true);
    btRigidBody& ball = w.Body(w.Sphere(0.25, 2), 0, btVector3(0, 0, 0));
    w.world.Step(kDt);
    ASSERT_EQ(Phases(w.world.contacts()), "TE1-2 ");
    std::vector<ContactEvent> exits;
    w.world.Remove(ball);
    // Forget hands the exit to the caller's list at once, without waiting for a step. The next
    // step must then not report the same pair again.
    w.world.contacts().Forget(2, exits);
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].phase, ContactPhase::Exit);
    w.world.Step(kDt);
    EXPECT_EQ(Phases(w.world.contacts()), "");
}

TEST(PhysicsWorld, RaycastHonoursLayersTriggersAndCompoundChildren) {
    BulletTestWorld w;
    w.Object(w.Box(btVector3(1, 1, 1), 1), btVector3(0, 0, 5), true, 0);       // trigger, nearest
    w.Object(w.Box(btVector3(1, 1, 1), 2), btVector3(0, 0, 10), false, 4);     // layer 4
    btCompoundShape& compound = static_cast<btCompoundShape&>(w.Shape(std::make_unique<btCompoundShape>(), -1));
    // Child 3 is 5 units to the side of the ray and child 4 is on it, so a hit on the compound
    // must report 4.
    compound.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(5, 0, 0)), &w.Sphere(0.5, 3));
    compound.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0, 0)), &w.Sphere(0.5, 4));
    w.Body(compound, 0, btVector3(0, 0, 20));
    // One mask bit per layer. The near faces are at z = 4, 9 and 19.5, so each filter exposes the
    // next object behind. A maximum of 19 stops short of the sphere, and no object is on layer 7.
    const struct {
        uint32_t mask;
        bool triggers;
        btScalar maxDistance;
        int collider;
        btScalar distance;
    } cases[] = {
        {~0u, true, SIMD_INFINITY, 1, 4},
        {~0u, false, SIMD_INFINITY, 2, 9},
        {~(1u << 4), false, SIMD_INFINITY, 4, 19.5},
        {~(1u << 4), false, 19, -1, 0},
        {1u << 7, true, SIMD_INFINITY, -1, 0},
    };
    for (const auto& c : cases) {
        RayHitData hit;
        // The direction has length 2 on purpose: distances must still come out in world units, not
        // in multiples of the direction.
        const bool got = w.world.Raycast(btVector3(0, 0, 0), btVector3(0, 0, 2), c.maxDistance, c.mask,
                                         c.triggers, hit);
        EXPECT_EQ(got ? hit.colliderId : -1, c.collider) << "mask " << c.mask;
        if (got) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-3);
            EXPECT_NEAR(hit.point.z(), c.distance, 1e-3);
            EXPECT_NEAR(hit.normal.z(), -1, 1e-4);
        }
    }
}

// The same scene stepped in two worlds gives the very same bits.
TEST(PhysicsWorld, SameSceneGivesBitIdenticalResults) {
    auto run = [] {
        BulletTestWorld w;
        // Id 100 stays clear of the balls, which use 0 to 19.
        w.Object(w.Box(btVector3(10, 0.5, 10), 100), btVector3(0, -0.5, 0), false);
        std::vector<btRigidBody*> bodies;
        // The balls start 0.7 apart in height with a diameter of 0.6, so they are separate at
        // first and collide while piling up.
        for (int i = 0; i < 20; ++i)
            bodies.push_back(&w.Body(w.Sphere(0.3, i), 1,
                                     btVector3(btScalar(i % 4) * 0.35f, 1 + btScalar(i) * 0.7f, btScalar(i % 3) * 0.2f)));
        for (int s = 0; s < 200; ++s) w.world.Step(kDt);
        std::vector<btScalar> out;
        for (btRigidBody* b : bodies)
            for (int k = 0; k < 3; ++k) out.push_back(b->getWorldTransform().getOrigin()[k]);
        return out;
    };
    const auto first = run();
    const auto second = run();
    // Equal sizes are required first, since the byte comparison below reads as many values from
    // the second list as the first one has.
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(btScalar)), 0);
}

TEST(JointConstraints, FixedJointCarriesTheBodyAlong) {
    BulletTestWorld w;
    btRigidBody& a = w.Body(w.Sphere(0.2, 1), 1, btVector3(0, 10, 0));
    btRigidBody& b = w.Body(w.Sphere(0.2, 2), 1, btVector3(1, 10, 0));
    // The frame in B is offset by -1 on x, which puts both anchors at A's centre and makes the
    // starting pose the one to hold.
    auto fixed = MakeFixedConstraint(a, b, btTransform::getIdentity(),
                                     btTransform(btQuaternion::getIdentity(), btVector3(-1, 0, 0)));
    w.world.AddConstraint(*fixed, false);
    // Only A is pushed. With equal masses the common centre moves at half that speed, 1.5, and so
    // travels 1.5 units in the 50 steps.
    a.setLinearVelocity(btVector3(0, 0, 3));
    for (int i = 0; i < 50; ++i) w.world.Step(kDt);
    // The pair spins and drifts as one piece: B stays put in A's frame.
    const btVector3 offset = a.getWorldTransform().inverse() * b.getWorldTransform().getOrigin();
    EXPECT_NEAR((offset - btVector3(1, 0, 0)).length(), 0, 0.01);
    const btVector3 centre = (a.getWorldTransform().getOrigin() + b.getWorldTransform().getOrigin()) * 0.5;
    EXPECT_NEAR(centre.z(), 1.5 * 50 * kDt, 0.01);
    // The constraint is declared after the world and is freed before it, so it has to be taken out
    // first or the world would keep a dangling pointer.
    w.world.RemoveConstraint(*fixed);
}

// A weight hangs from a spring held to the world: it settles where k x = m g,
// and inside the free band it feels no pull at all.
TEST(JointConstraints, SpringSettlesWhereItCarriesTheWeight) {
    BulletTestWorld w;
    btRigidBody& weight = w.Body(w.Sphere(0.2, 1), 2, btVector3(0, 0, 0));
    auto spring = MakeSpringConstraint(weight, btTypedConstraint::getFixedBody(), btTransform::getIdentity(),
                                       btTransform::getIdentity(), 200, 20);
    w.world.AddConstraint(*spring, false);
    for (int i = 0; i < 400; ++i) {
        // A band from 0 to 0 leaves no slack, so any stretch is pulled back. The weight settles 2
        // * 9.81 / 200 = 0.098 below the anchor.
        HoldSpringBand(*spring, 0, 0);
        w.world.Step(kDt);
    }
    EXPECT_NEAR(weight.getWorldTransform().getOrigin().y(), -2 * 9.81 / 200, 0.01);
    // Clears what is left of the settling motion, so that a later speed can only come from the
    // spring.
    weight.setLinearVelocity(btVector3(0, 0, 0));
    BulletTestWorld::Place(weight, btVector3(0, -0.5, 0));
    w.world.SetGravity(btVector3(0, 0, 0));
    // The weight is 0.5 from the anchor, inside the band of 0 to 1. Without slack the pull would
    // be 200 * 0.5 = 100, enough for a speed of about 1 after a single step.
    HoldSpringBand(*spring, 0, 1);
    w.world.Step(kDt);
    EXPECT_NEAR(weight.getLinearVelocity().length(), 0, 1e-4);
    w.world.RemoveConstraint(*spring);
}

TEST(JointConstraints, CharacterJointStopsTheTwistAtItsLimit) {
    BulletTestWorld w;
    w.world.SetGravity(btVector3(0, 0, 0));
    btRigidBody& bone = w.Body(w.Box(btVector3(0.5, 0.1, 0.1), 1), 1, btVector3(0, 0, 0));
    TwistSwingLimits limits;
    // The limits are in degrees and lie unevenly around zero, so stopping at 30 also shows that
    // low and high are not swapped.
    limits.lowTwist = -10;
    limits.highTwist = 30;
    auto joint = MakeCharacterConstraint(bone, btTypedConstraint::getFixedBody(), btTransform::getIdentity(),
                                         btTransform::getIdentity(), limits);
    w.world.AddConstraint(*joint, false);
    for (int i = 0; i < 100; ++i) {
        // Applied again before each step to keep the bone pressed against the upper limit.
        bone.applyTorque(btVector3(5, 0, 0));
        w.world.Step(kDt);
    }
    btScalar yaw, pitch, roll;
    // Roll is the turn about x, the twist axis here, and comes in radians.
    bone.getWorldTransform().getRotation().getEulerZYX(yaw, pitch, roll);
    EXPECT_NEAR(roll * SIMD_DEGS_PER_RAD, 30, 2);
    // The limit must hold the twist without pushing the bone off its anchor.
    EXPECT_NEAR((bone.getWorldTransform().getOrigin()).length(), 0, 0.01);
    w.world.RemoveConstraint(*joint);
}

}  // namespace
