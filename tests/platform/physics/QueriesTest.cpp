// Ray casts and the layer matrix, as game code reaches them through Physics.
#include "PhysicsTestScene.h"

#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using physics_test::PhysicsScene;

// The ray runs from the origin along +Z past three colliders in a row. Each case changes the mask,
// the trigger rule or the length, and so which collider is the first that counts.
TEST(Raycast, FindsTheNearestColliderItIsAskedFor) {
    PhysicsScene s;
    s.Trigger("Zone", Vector3(0, 0, 3), Vector3(2, 2, 2));
    GameObject* wall = s.Object("Wall", Vector3(0, 0, 6));
    wall->layer = 8;
    wall->AddComponent<BoxCollider>()->SetSize(Vector3(4, 4, 2));
    GameObject* ball = s.Ball("Ball", Vector3(0, 0, 10), true);
    s.Steps(1);
    // Near faces decide the distances: the zone at 3 - 1 = 2, the wall at 6 - 1 = 5, the ball at
    // 10 - 0.5 = 9.5. The mask ~(1 << 8) drops the wall's layer, so the ball is next. Lengths of 9
    // and 4.9 end just short of the ball and the wall, so those cases expect no hit.
    const struct {
        int mask;
        QueryTriggerInteraction triggers;
        float maxDistance;
        const GameObject* expected;
        float distance;
    } cases[] = {
        {Physics::AllLayers, QueryTriggerInteraction::UseGlobal, Mathf::Infinity, wall, 5},   // triggers ignored
        {Physics::AllLayers, QueryTriggerInteraction::Collide, Mathf::Infinity, s.engine.objects().front().get(), 2},
        {~(1 << 8), QueryTriggerInteraction::Ignore, Mathf::Infinity, ball, 9.5f},
        {~(1 << 8), QueryTriggerInteraction::Ignore, 9, nullptr, 0},
        {1 << 8, QueryTriggerInteraction::Ignore, 4.9f, nullptr, 0},
    };
    for (const auto& c : cases) {
        RaycastHit hit;
        const bool got = Physics::Raycast(Ray(Vector3::zero, Vector3::forward), hit, c.maxDistance, c.mask, c.triggers);
        EXPECT_EQ(got, c.expected != nullptr) << c.mask;
        // The direction here is 5 long, yet maxDistance must still be in world units. If it scaled
        // with the direction, 4.9 would reach 24.5 and hit the wall.
        EXPECT_EQ(Physics::Raycast(Vector3::zero, Vector3(0, 0, 5), c.maxDistance, c.mask, c.triggers), got);
        // When both sides agree on a miss, or when they disagree, there is no pair to compare, and
        // reading the hit or the expected object could follow a null pointer.
        if (!got || !c.expected) continue;
        EXPECT_EQ(&hit.collider->gameObject(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
        // Comparing pointers also covers a collider with no body, where both sides are null.
        EXPECT_EQ(hit.rigidbody.get(), c.expected->GetComponent<Rigidbody>());
        EXPECT_EQ(hit.transform.get(), &c.expected->transform());
    }
    // This flag is shared static state and decides for calls that name no trigger rule. At length
    // 2.5 only the zone at 2 is in reach, so the answer follows the flag alone. It ends as false,
    // which the UseGlobal case above relies on.
    Physics::queriesHitTriggers = true;
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, 2.5f));
    Physics::queriesHitTriggers = false;
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, 2.5f));
}

// A ray that hits a child collider of a body names that child, and the body.
TEST(Raycast, ChildColliderOfABodyIsTheOneHit) {
    PhysicsScene s;
    GameObject* cart = s.Object("Cart", Vector3(0, 0, 5));
    cart->AddComponent<Rigidbody>()->SetKinematic(true);
    cart->AddComponent<BoxCollider>();
    GameObject* flag = s.Object("Flag", Vector3(0, 3, 5), &cart->transform());
    flag->AddComponent<SphereCollider>();
    s.Steps(1);
    RaycastHit hit;
    // At height 3 the ray passes above the cart's own box, so the flag's sphere is what it meets.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 3, 0), Vector3::forward, hit));
    EXPECT_EQ(&hit.collider->gameObject(), flag);
    EXPECT_EQ(hit.rigidbody.get(), cart->GetComponent<Rigidbody>());
    // With a body, the hit's transform is the body's and not that of the child collider.
    EXPECT_EQ(hit.transform.get(), &cart->transform());
}

TEST(LayerCollision, MatrixFromSettingsAndIgnoreLayerCollisionLetBodiesPass) {
    PhysicsScene s;
    // Layer 8 and layer 9 leave each other out (each row lacks the other's bit).
    Settings::Set("physics.layerCollisionMatrix",
                  nlohmann::json::array({~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~(1u << 9), ~(1u << 8)}));
    // Configure has to come after the setting is changed, as the checks below expect the new rows.
    PhysicsSystem::Get().Configure();
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    // The ground is on layer 9 and the ghost on 8, so the ghost falls through. The solid ball
    // rests with its centre one radius, 0.5, above the surface.
    s.Ground(9);
    GameObject* ghost = s.Ball("Ghost", Vector3(0, 1, 0));
    ghost->layer = 8;
    GameObject* solid = s.Ball("Solid", Vector3(3, 1, 0));
    s.Steps(60);
    EXPECT_LT(ghost->transform().position().y, -1.0f);
    EXPECT_NEAR(solid->transform().position().y, 0.5f, 0.02f);
    // The solid ball is already at rest on the ground, so the change must also end a contact that
    // exists.
    Physics::IgnoreLayerCollision(0, 9);
    s.Steps(60);
    EXPECT_LT(solid->transform().position().y, -1.0f);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 9));
}

TEST(DebugDrawer, GetsTheOutlinesAfterEachStepUntilCleared) {
    PhysicsScene s;
    s.Ground();
    int lines = 0;
    Physics::SetDebugDrawer([&](Vector3, Vector3, Color) { ++lines; });
    s.Steps(1);
    EXPECT_GE(lines, 12);  // at least the box's edges
    // The drawer holds a reference to the local count, so it must be removed before this test
    // returns.
    Physics::SetDebugDrawer(nullptr);
    lines = 0;
    s.Steps(1);
    EXPECT_EQ(lines, 0);
}

TEST(LayerMask, NamesComeFromSettingsOverTheBuiltInOnes) {
    // Settings are shared by the whole program, so they are reset both before and after, to keep
    // names from leaking between tests.
    Settings::Reset();
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("BodyPart"), -1);
    // A name's place in the array is its layer number: BodyPart is 6 and Ball is 7. Default is not
    // listed and still resolves to 0.
    Settings::Set("physics.layers", nlohmann::json::array({"", "", "", "", "", "", "BodyPart", "Ball"}));
    EXPECT_EQ(LayerMask::NameToLayer("BodyPart"), 6);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::LayerToName(7), "Ball");
    // An unknown name adds no bit, so the mask is 64 + 128 = 192.
    EXPECT_EQ(LayerMask::GetMask({"BodyPart", "Ball", "Nothing"}), (1 << 6) | (1 << 7));
    Settings::Reset();
}

}  // namespace
