// Joint components: anchors taken at rest, holding, springs, ragdoll limits, breaking.
#include "PhysicsTestScene.h"

#include "platform/physics/CharacterJoint.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/SpringJoint.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using physics_test::PhysicsScene;

// A balloon on a spring tied to a falling weight: pulled along, it keeps near its anchor.
TEST(SpringJoint, AutomaticAnchorStartsAtRestAndPullsBack) {
    PhysicsScene s;
    GameObject* post = s.Ball("Post", Vector3(0, 5, 0), true, 0.1f);
    GameObject* balloon = s.Ball("Balloon", Vector3(0, 7, 0), false, 0.3f);
    // With gravity on, the balloon would sag by about m g / k = 9.81 / 50, or 0.2, and the checks
    // on y would not hold.
    balloon->GetComponent<Rigidbody>()->SetUseGravity(false);
    auto* spring = balloon->AddComponent<SpringJoint>();
    spring->SetConnectedBody(post->GetComponent<Rigidbody>());
    // The anchor sits at world y = 6.99. Nothing sets the other end, so the joint derives it from
    // the poses: 1.99 above the post.
    spring->SetAnchor(Vector3(0, -0.01f, 0));
    spring->SetSpring(50);
    spring->SetDamper(5);
    s.Steps(10);
    EXPECT_NEAR(balloon->transform().position().y, 7.0f, 1e-3f);  // started at rest
    EXPECT_NEAR(spring->connectedAnchor().y, 7.0f - 0.01f - 5.0f, 1e-4f);
    // The post travels 2 units along x in two seconds, and the later 200 steps give the damper
    // time to calm the swing.
    for (int i = 0; i < 100; ++i) {
        post->transform().Translate(Vector3(0.02f, 0, 0), Space::World);
        s.Steps(1);
    }
    s.Steps(200);
    EXPECT_NEAR(balloon->transform().position().x, post->transform().position().x, 0.05f);
    EXPECT_NEAR(balloon->transform().position().y, 7.0f, 0.05f);
}

TEST(FixedJoint, HoldsUntilTheLoadExceedsItsBreakForce) {
    // The load is 2 * 9.81, about 19.6 newtons: far below 500 and well above 5.
    const struct {
        float breakForce;
        bool holds;
    } cases[] = {{Mathf::Infinity, true}, {500, true}, {5, false}};
    for (const auto& c : cases) {
        PhysicsScene s;
        GameObject* hook = s.Ball("Hook", Vector3(0, 5, 0), true, 0.1f);
        GameObject* sack = s.Ball("Sack", Vector3(0, 4, 0), false, 0.3f);
        sack->GetComponent<Rigidbody>()->SetMass(2);  // weighs about 20 newtons
        auto* joint = sack->AddComponent<FixedJoint>();
        joint->SetConnectedBody(hook->GetComponent<Rigidbody>());
        joint->SetBreakForce(c.breakForce);
        s.Steps(50);
        // A joint that breaks is removed from its object, so it is looked up again here instead of
        // using the pointer from before the steps.
        EXPECT_EQ(sack->GetComponent<FixedJoint>() != nullptr, c.holds) << c.breakForce;
        // One flag serves both ways: a held sack stays within a centimetre, a released one has
        // fallen much further.
        EXPECT_EQ(std::fabs(sack->transform().position().y - 4.0f) < 0.01f, c.holds) << c.breakForce;
    }
}

// A two-bone ragdoll arm hangs from a fixed shoulder; the elbow keeps its limit.
TEST(CharacterJoint, RagdollBonesStayJoinedWithinTheirLimits) {
    PhysicsScene s;
    GameObject* shoulder = s.Ball("Shoulder", Vector3(0, 5, 0), true, 0.1f);
    GameObject* upper = s.Object("Upper", Vector3(0.5f, 5, 0), &shoulder->transform());
    upper->AddComponent<BoxCollider>()->SetSize(Vector3(1, 0.2f, 0.2f));
    upper->AddComponent<Rigidbody>();
    auto* top = upper->AddComponent<CharacterJoint>();
    top->SetConnectedBody(shoulder->GetComponent<Rigidbody>());
    // The bone is 1 long and centred at x = 0.5, so this local point is its end at the shoulder,
    // world (0, 5, 0).
    top->SetAnchor(Vector3(-0.5f, 0, 0));
    GameObject* lower = s.Object("Lower", Vector3(1.5f, 5, 0), &upper->transform());
    lower->AddComponent<BoxCollider>()->SetSize(Vector3(1, 0.2f, 0.2f));
    lower->AddComponent<Rigidbody>();
    auto* elbow = lower->AddComponent<CharacterJoint>();
    elbow->SetConnectedBody(upper->GetComponent<Rigidbody>());
    elbow->SetAnchor(Vector3(-0.5f, 0, 0));
    elbow->SetSwingAxis(Vector3(0, 0, 1));
    // The limit is in degrees; the last check allows 2 more for solver softness.
    elbow->SetSwing1Limit({30});
    s.Steps(200);
    // The same elbow point computed from each bone. The gap between the two shows how far the
    // joint has pulled apart.
    const Vector3 elbowOnUpper = upper->transform().TransformPoint(Vector3(0.5f, 0, 0));
    const Vector3 elbowOnLower = lower->transform().TransformPoint(Vector3(-0.5f, 0, 0));
    EXPECT_LT(Vector3::Distance(elbowOnUpper, elbowOnLower), 0.02f);
    EXPECT_LT(Vector3::Distance(upper->transform().TransformPoint(Vector3(-0.5f, 0, 0)), Vector3(0, 5, 0)), 0.02f);
    EXPECT_LT(upper->transform().position().y, 4.8f);  // it fell from the horizontal
    // Both right axes run along their bones, so the angle between them is the bend of the elbow.
    EXPECT_LT(Vector3::Angle(upper->transform().right(), lower->transform().right()), 32.0f);
}

}  // namespace
