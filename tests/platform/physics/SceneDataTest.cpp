// Physics components and materials read from scene data, played headless.
#include "PhysicsTestScene.h"

#include "platform/physics/SpringJoint.h"
#include "platform/scene/Assets.h"
#include "platform/scene/DataError.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TypeRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace platform;
using physics_test::ContactLog;
using physics_test::PhysicsScene;

// Lets scene data name the physics types and ContactLog, and reads assets from the fixture folder
// while a test runs. The member s is built before the constructor body and destroyed after the
// destructor body, so the scene is alive during both.
class PhysicsData : public ::testing::Test {
protected:
    PhysicsData() {
        RegisterPhysicsTypes(Registry());
        Registry().Type<ContactLog>("ContactLog");
        Assets::SetDataDir(std::string(LIMBRUSH_SOURCE_DIR) + "/tests/fixtures/physics");
        // The cache is emptied after each change of folder, so that an asset loaded from the
        // previous folder is not handed out for the same name.
        Assets::ClearCache();
    }
    ~PhysicsData() override {
        Assets::SetDataDir(LIMBRUSH_DATA_DIR);
        Assets::ClearCache();
    }
    PhysicsScene s;
};

TEST_F(PhysicsData, BallFallsIntoTheTriggerAndBouncesOnItsMaterial) {
    SceneLoader::BuildScene("BallDrop", s.engine.activeScene()).Show();
    GameObject* ball = GameObject::Find("Ball");
    ASSERT_TRUE(ball);
    auto* rb = ball->GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(rb->mass(), 0.5f);
    EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezeRotation);
    ASSERT_TRUE(ball->GetComponent<Collider>()->material());
    EXPECT_FLOAT_EQ(ball->GetComponent<Collider>()->material()->bounciness, 0.9f);
    // The spring's link to another object in the data must end up as that object's live Rigidbody.
    EXPECT_EQ(GameObject::Find("Stone")->GetComponent<SpringJoint>()->connectedBody().get(), rb);

    float highestAfterBounce = 0;
    bool landed = false;
    // Stepping one at a time lets the height be sampled after each step. Heights count only once
    // the ground contact is in the log, otherwise the drop height itself would pass as a bounce.
    for (int i = 0; i < 150; ++i) {
        s.Steps(1);
        landed = landed || ContactLog::Text().find("Ball:CE(Ground)") != std::string::npos;
        if (landed) highestAfterBounce = std::max(highestAfterBounce, ball->transform().position().y);
    }
    const std::string log = ContactLog::Text();
    // Both sides of the trigger report the entry, one directly after the other, with the zone
    // first.
    EXPECT_NE(log.find("Goal:TE(Ball) Ball:TE(Goal)"), std::string::npos) << log;
    // Without a landing the second find gives npos and this would hold, but the peak would then
    // stay 0 and fail the next check.
    EXPECT_LT(log.find("Goal:TE(Ball)"), log.find("Ball:CE(Ground)"));
    EXPECT_GT(highestAfterBounce, 2.5f);  // a bouncy ball comes back up most of the way
}

TEST_F(PhysicsData, BadMaterialNamesItsFile) {
    // A try block is used because the error's fields are checked, not just its type. The file is
    // named relative to the data folder, with its extension.
    try {
        Assets::Load<PhysicMaterial>("physicMaterials/broken");
        FAIL() << "no error";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file, "physicMaterials/broken.json");
        EXPECT_NE(e.message.find("bounciness"), std::string::npos);
    }
    EXPECT_THROW(Assets::Load<PhysicMaterial>("physicMaterials/absent"), DataError);
}

TEST(PhysicMaterial, CombineRulesFollowTheStrongerRule) {
    using C = PhysicMaterialCombine;
    // When two rules differ, the stronger wins, in the order Average, Minimum, Multiply, Maximum.
    // Multiply against Minimum gives 0.2 * 0.8 = 0.16, not 0.2.
    const struct {
        C a, b;
        float expected;  // combining 0.2 and 0.8
    } cases[] = {
        {C::Average, C::Average, 0.5f}, {C::Average, C::Minimum, 0.2f}, {C::Multiply, C::Minimum, 0.16f},
        {C::Maximum, C::Multiply, 0.8f}, {C::Minimum, C::Maximum, 0.8f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.2f, c.a, 0.8f, c.b), c.expected) << int(c.a) << int(c.b);
        // Swapping the two sides, value and rule together, must not change the result.
        EXPECT_FLOAT_EQ(PhysicMaterial::Combine(0.8f, c.b, 0.2f, c.a), c.expected) << int(c.a) << int(c.b);
    }
    // With no material on either side, friction falls back to 0.6 and bounce to 0.
    EXPECT_FLOAT_EQ(PhysicMaterial::Friction(nullptr, nullptr), 0.6f);
    EXPECT_FLOAT_EQ(PhysicMaterial::Bounce(nullptr, nullptr), 0.0f);
}

TEST(PhysicMaterial, FromJsonRejectsBadValues) {
    // Covers a root that is not an object, bounciness outside 0 to 1, a value of the wrong type,
    // an unknown rule name and a rule number out of range.
    for (const char* bad : {R"([1])", R"({"bounciness": -0.1})", R"({"bounciness": 1.5})",
                            R"({"dynamicFriction": "high"})", R"({"frictionCombine": "Median"})",
                            R"({"bounceCombine": 7})"})
        EXPECT_THROW(PhysicMaterial::FromJson(nlohmann::json::parse(bad), "m"), std::invalid_argument) << bad;
    // A rule may also be given as its number, here 2 for Multiply.
    const PhysicMaterial m = PhysicMaterial::FromJson(nlohmann::json::parse(R"({"frictionCombine": 2})"), "m");
    EXPECT_EQ(m.frictionCombine, PhysicMaterialCombine::Multiply);
}

}  // namespace
