// Rigid bodies and their transforms: falling, landing, forces, frozen axes,
// kinematic bodies carried by their transform, determinism.
#include "PhysicsTestScene.h"

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace platform;
using physics_test::PhysicsScene;

// Steps small scenes through the component API and checks where the bodies end up, against a
// closed formula where there is one and against the geometry of the shapes elsewhere. Every scene
// is a fresh PhysicsScene, whose constructor resets the settings and clears the shared contact
// log, so one scene leaves nothing behind for the next. Objects are built first, Steps then runs
// frames of one fixed step, and the results are read from the transform or the Rigidbody. The
// constant has to equal the 0.02 that PhysicsScene::Steps passes to the engine, because expected
// values are computed from it.
constexpr float kDt = 0.02f;

TEST(Rigidbody, BallFallsByTheStepFormulaAndRestsOnTheGround) {
    PhysicsScene s;
    s.Ground();
    GameObject* ball = s.Ball("Ball", Vector3(0, 10, 0));
    // The formula holds only in free fall. Forty steps drop the ball 3.22 units to about y = 6.78;
    // contact would come at about step 70.
    const int steps = 40;
    s.Steps(steps);
    // Semi-implicit Euler: after n steps y = y0 - g dt^2 n (n + 1) / 2.
    const float expected = 10.0f - 9.81f * kDt * kDt * float(steps * (steps + 1)) / 2.0f;
    EXPECT_NEAR(ball->transform().position().y, expected, 1e-3f);
    // Three more seconds cover the rest of the fall and the settling. The centre then rests one
    // radius, 0.5, above the ground.
    s.Steps(150);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().magnitude(), 0.0f, 0.05f);
}

// Each kind of collider, scaled and off-centre, settles where its shape says.
TEST(Rigidbody, EveryColliderShapeRestsOnItsExtent) {
    const struct {
        const char* name;
        std::function<void(GameObject&)> build;
        // Equals the distance from the origin down to the lowest point of the collider, since the
        // ground's top is at y = 0.
        float restHeight;  // of the object's origin
    } cases[] = {
        {"box", [](GameObject& g) { g.AddComponent<BoxCollider>()->SetSize(Vector3(1, 2, 1)); }, 1.0f},
        {"box off centre",
         [](GameObject& g) { g.AddComponent<BoxCollider>()->SetCenter(Vector3(0, 0.5f, 0)); }, 0.0f},
        {"scaled sphere",
         [](GameObject& g) {
             // The scale applies to the radius: 0.25 * 2 gives the rest height of 0.5.
             g.transform().SetLocalScale(Vector3(2, 2, 2));
             g.AddComponent<SphereCollider>()->SetRadius(0.25f);
         },
         0.5f},
        {"upright capsule",
         [](GameObject& g) {
             auto* c = g.AddComponent<CapsuleCollider>();
             c->SetRadius(0.25f);
             // The height includes the round caps, so half of it, 1.0, lies below the origin.
             c->SetHeight(2);
         },
         1.0f},
        {"lying capsule",
         [](GameObject& g) {
             auto* c = g.AddComponent<CapsuleCollider>();
             c->SetRadius(0.25f);
             // Direction 0 lays the capsule along x, so only its radius carries it.
             c->SetDirection(0);
         },
         0.25f},
        {"mesh cube hull",
         [](GameObject& g) {
             // Half the cube's scaled edge is 0.25; the skin adds the last 0.01.
             g.transform().SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
             g.AddComponent<MeshCollider>()->SetMesh("cube");
         },
         0.26f},  // the hull keeps a 1 cm skin
        {"mesh from vertices",
         [](GameObject& g) {
             // A pyramid whose base is 0.3 below the origin, again with the 0.01 skin: 0.31.
             g.AddComponent<MeshCollider>()->SetVertices(
                 {{-1, -0.3f, -1}, {1, -0.3f, -1}, {1, -0.3f, 1}, {-1, -0.3f, 1}, {0, 0.7f, 0}});
         },
         0.31f},
        {"two child spheres",
         [](GameObject& g) {
             // The parent has no collider of its own. It rests on the children, 0.5 + 0.2 = 0.7
             // below its origin.
             for (float x : {-1.0f, 1.0f}) {
                 GameObject* end = GameObject::Create("End", &g.transform());
                 end->transform().SetLocalPosition(Vector3(x, -0.5f, 0));
                 end->AddComponent<SphereCollider>()->SetRadius(0.2f);
             }
         },
         0.7f},
    };
    for (const auto& c : cases) {
        PhysicsScene s;
        s.Ground();
        GameObject* thing = s.Object(c.name, Vector3(0, 3, 0));
        c.build(*thing);
        // Without frozen rotation a shape could tip over or roll, and its rest height would no
        // longer follow from the pose it was built in.
        thing->AddComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezeRotation);
        s.Steps(150);
        EXPECT_NEAR(thing->transform().position().y, c.restHeight, 0.02f) << c.name;
    }
}

TEST(Rigidbody, ForceModesChangeVelocityAsDocumented) {
    // Force and Acceleration are multiplied by the step time, Force and Impulse are divided by the
    // mass. With mass 2 the four results are 0.1, 0.2, 5 and 10, so no two modes can be confused.
    const struct {
        ForceMode mode;
        float expectedVelocity;  // after one step, mass 2, push of 10 along x
    } cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * kDt},
        {ForceMode::Acceleration, 10.0f * kDt},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const auto& c : cases) {
        PhysicsScene s;
        GameObject* ball = s.Ball("Ball", Vector3(0, 10, 0));
        auto* rb = ball->GetComponent<Rigidbody>();
        rb->SetMass(2);
        rb->SetUseGravity(false);
        rb->AddForce(Vector3(10, 0, 0), c.mode);
        s.Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.expectedVelocity, 1e-4f) << int(c.mode);
        s.Steps(1);  // a force acts for one step only
        EXPECT_NEAR(rb->velocity().x, c.expectedVelocity, 1e-4f) << int(c.mode);
    }
}

TEST(Rigidbody, DragSlowsByItsFactorEachStep) {
    PhysicsScene s;
    auto* rb = s.Ball("Ball", Vector3(0, 10, 0))->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetDrag(2);
    rb->SetVelocity(Vector3(0, 0, 10));
    s.Steps(5);
    // Each step divides the speed by 1 + drag * dt = 1.04, which leaves about 8.22 after five
    // steps.
    EXPECT_NEAR(rb->velocity().z, 10.0f / std::pow(1.0f + 2 * kDt, 5.0f), 1e-3f);
}

TEST(Rigidbody, ConstraintsFreezeTheirAxes) {
    PhysicsScene s;
    GameObject* ball = s.Ball("Ball", Vector3(0, 10, 0));
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    rb->AddForce(Vector3(0, 100, 5), ForceMode::VelocityChange);
    rb->AddTorque(Vector3(3, 3, 3), ForceMode::VelocityChange);
    s.Steps(10);
    // Exact equality on purpose: a frozen axis must not drift even by rounding.
    EXPECT_FLOAT_EQ(ball->transform().position().y, 10.0f);  // neither gravity nor the push moved it
    // Five units per second for 0.2 seconds is about 1 unit, so the free axis did move.
    EXPECT_GT(ball->transform().position().z, 0.9f);
    EXPECT_EQ(rb->angularVelocity(), Vector3::zero);
    EXPECT_TRUE(rb->freezeRotation());
    // The frozen push must not have been stored. If the 100 upward were still there, the ball
    // would rise instead of falling once released.
    rb->SetConstraints(RigidbodyConstraints::None);
    s.Steps(5);
    EXPECT_LT(ball->transform().position().y, 10.0f);
}

// A kinematic paddle follows its transform and pushes a resting ball out of its way.
TEST(Rigidbody, KinematicBodyIsCarriedByItsTransform) {
    PhysicsScene s;
    s.Ground();
    GameObject* ball = s.Ball("Ball", Vector3(0, 0.5f, 0));
    GameObject* paddle = s.Object("Paddle", Vector3(-2, 0.5f, 0));
    paddle->AddComponent<BoxCollider>()->SetSize(Vector3(0.5f, 1, 2));
    auto* rb = paddle->AddComponent<Rigidbody>();
    rb->SetKinematic(true);
    s.Steps(2);
    for (int i = 0; i < 40; ++i) {
        // Forty moves of 0.05 bring the paddle from x = -2 to 0, which is 2.5 units per second.
        paddle->transform().Translate(Vector3(0.05f, 0, 0), Space::World);
        s.Steps(1);
    }
    EXPECT_NEAR(rb->position().x, 0.0f, 1e-4f);  // the body is where its transform put it
    EXPECT_NEAR(paddle->transform().position().x, 0.0f, 1e-4f);
    // The paddle's front face ends at 0.25 and the ball's radius is 0.5, so touching means 0.75;
    // the bound allows a little overlap.
    EXPECT_GT(ball->transform().position().x, 0.7f);  // pushed ahead of the paddle
}

// Moving a dynamic body's transform from game code places the body there.
TEST(Rigidbody, MovedTransformOfDynamicBodyTeleportsIt) {
    PhysicsScene s;
    GameObject* ball = s.Ball("Ball", Vector3(0, 10, 0));
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity(Vector3(1, 0, 0));
    s.Steps(2);
    ball->transform().SetPosition(Vector3(5, 5, 5));
    s.Steps(1);
    // The step after the move starts from the new place and adds one step of the old velocity: 5 +
    // 1 * 0.02. The teleport keeps the velocity.
    EXPECT_NEAR(ball->transform().position().x, 5.0f + kDt, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
    // Setting the position on the body shows in both the body and the transform without a step in
    // between.
    rb->SetPosition(Vector3(-1, 2, 3));
    EXPECT_EQ(rb->position(), Vector3(-1, 2, 3));
    EXPECT_EQ(ball->transform().position(), Vector3(-1, 2, 3));
}

// A body becoming dynamic takes a push at once (glass pieces, bridge planks).
TEST(Rigidbody, TurningDynamicTakesAnImpulseRightAway) {
    PhysicsScene s;
    GameObject* piece = s.Ball("Piece", Vector3(0, 5, 0), true);
    auto* rb = piece->GetComponent<Rigidbody>();
    s.Steps(2);
    rb->AddForce(Vector3(0, 0, 10), ForceMode::Impulse);  // kinematic: ignored
    EXPECT_EQ(rb->velocity(), Vector3::zero);
    rb->SetKinematic(false);
    rb->AddForce(Vector3(0, 0, 10), ForceMode::Impulse);
    // Read before any step. The mass is left at its default, so 10 also means the mass is 1 and
    // the earlier push was dropped; had it been queued, this would be 20.
    EXPECT_NEAR(rb->velocity().z, 10.0f, 1e-5f);
    s.Steps(1);
    EXPECT_LT(piece->transform().position().y, 5.0f);
}

TEST(Rigidbody, SameSceneSteppedTwiceGivesBitIdenticalPositions) {
    auto run = [] {
        PhysicsScene s;
        s.Ground();
        std::vector<GameObject*> balls;
        // Balls 0 and 1 start about 0.94 apart, less than their diameter of 1, so the pile has
        // contacts to resolve from the beginning.
        for (int i = 0; i < 12; ++i)
            balls.push_back(s.Ball("Ball" + std::to_string(i),
                                   Vector3(float(i % 3) * 0.4f, 1.0f + float(i) * 0.8f, float(i % 2) * 0.3f)));
        GameObject* crate = s.Object("Crate", Vector3(0.2f, 12, 0));
        crate->AddComponent<BoxCollider>();
        // The spin makes the rotations part of the comparison too.
        crate->AddComponent<Rigidbody>()->AddTorque(Vector3(1, 2, 3), ForceMode::Impulse);
        balls.push_back(crate);
        s.Steps(150);
        std::vector<float> out;
        for (GameObject* b : balls) {
            const Vector3 p = b->transform().position();
            const Quaternion q = b->transform().rotation();
            out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return out;
    };
    const auto first = run();
    const auto second = run();
    // Comparing bytes is stricter than comparing floats: even 0.0 against -0.0 would fail. Both
    // runs yield 13 objects times 7 floats.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

}  // namespace
