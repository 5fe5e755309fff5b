// Trigger and collision callbacks: who hears them, in what order, with what
// contacts, and what happens when colliders switch off, hide or die.
#include "PhysicsTestScene.h"

#include "platform/physics/CapsuleCollider.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using physics_test::ContactLog;
using physics_test::PhysicsScene;

// A kinematic ball is walked through a trigger box one unit per step; each case
// does something to one side on the way. The goal is made first, so its side of
// a pair hears each callback first.
TEST(TriggerCallbacks, EnterStayExitFollowWhatHappensToEitherSide) {
    struct Rig {
        PhysicsScene s;
        GameObject* goal = s.Trigger("Goal", Vector3(0, 0, 0), Vector3(2, 2, 2));
        Ref<GameObject> ball = s.Ball("Ball", Vector3(-3, 0, 0), true, 0.25f);
        void WalkTo(float x) {
            if (ball) ball->transform().SetPosition(Vector3(x, 0, 0));
            s.Steps(1);
        }
    };
    const struct {
        const char* name;
        std::function<void(Rig&)> act;  // runs with the ball inside the goal, after one stay
        const char* expected;
    } cases[] = {
        {"walks on", [](Rig&) {}, "Goal:TX(Ball) Ball:TX(Goal) "},
        {"ball collider off and on",
         [](Rig& r) {
             r.ball->GetComponent<Collider>()->SetEnabled(false);
             ContactLog::Text() += "| ";
             r.ball->GetComponent<Collider>()->SetEnabled(true);
         },
         "Goal:TX(Ball) Ball:TX(Goal) | Goal:TE(Ball) Ball:TE(Goal) Goal:TX(Ball) Ball:TX(Goal) "},
        {"ball destroyed", [](Rig& r) { Destroy(r.ball); }, "Goal:TX(Ball) "},
        {"goal hidden and shown",
         [](Rig& r) {
             r.goal->SetActive(false);
             ContactLog::Text() += "| ";
             r.goal->SetActive(true);
         },
         // Shown again, the goal is a newer collider than the ball: the ball hears first.
         "Ball:TX(Goal) | Ball:TE(Goal) Goal:TE(Ball) Ball:TX(Goal) Goal:TX(Ball) "},
        {"goal turned solid", [](Rig& r) { r.goal->GetComponent<Collider>()->SetTrigger(false); },
         "Goal:TX(Ball) Ball:TX(Goal) "},
    };
    for (const auto& c : cases) {
        Rig r;
        r.s.Steps(1);
        r.WalkTo(-1);  // touching the goal's face
        r.WalkTo(0);
        ASSERT_EQ(PhysicsScene::TakeLog(), "Goal:TE(Ball) Ball:TE(Goal) Goal:TS(Ball) Ball:TS(Goal) ") << c.name;
        c.act(r);
        for (float x = 1; x <= 4; x += 1) r.WalkTo(x);
        // Only the exits and re-entries: stays are left out of the expectation.
        std::string log = PhysicsScene::TakeLog(), kept;
        for (size_t at = 0; at < log.size();) {
            const size_t end = log.find(' ', at) + 1;
            const std::string word = log.substr(at, end - at);
            if (word.find(":TS(") == std::string::npos) kept += word;
            at = end;
        }
        EXPECT_EQ(kept, c.expected) << c.name;
    }
}

// Bounding boxes overlap near the corner, the shapes do not: no enter.
TEST(TriggerCallbacks, BeginAndEndComeFromTheShapesNotTheirBounds) {
    PhysicsScene s;
    s.Trigger("Goal", Vector3(0, 0, 0), Vector3(2, 2, 2));
    GameObject* ball = s.Ball("Ball", Vector3(1.3f, 1.3f, 0), true, 0.4f);
    s.Steps(2);
    EXPECT_EQ(PhysicsScene::TakeLog(), "");
    ball->transform().SetPosition(Vector3(1.2f, 1.2f, 0));
    s.Steps(1);
    EXPECT_EQ(PhysicsScene::TakeLog(), "Goal:TE(Ball) Ball:TE(Goal) ");
}

TEST(TriggerCallbacks, StaticTriggerIgnoresStaticColliders) {
    PhysicsScene s;
    s.Trigger("Goal", Vector3(0, 0, 0), Vector3(2, 2, 2));
    GameObject* post = s.Object("Post", Vector3(0, 0, 0));
    post->AddComponent<BoxCollider>();
    post->AddComponent<ContactLog>();
    s.Steps(3);
    EXPECT_EQ(PhysicsScene::TakeLog(), "");
}

// A trigger on a child of a body reports that child collider, and the body's
// object hears the callback as well.
TEST(TriggerCallbacks, ChildColliderOfABodyIsTheOneReported) {
    PhysicsScene s;
    GameObject* hero = s.Object("Hero", Vector3(0, 0, 0));
    hero->AddComponent<Rigidbody>()->SetKinematic(true);
    hero->AddComponent<ContactLog>();
    hero->AddComponent<CapsuleCollider>();
    GameObject* hand = s.Object("Hand", Vector3(3, 1, 0), &hero->transform());
    hand->AddComponent<SphereCollider>()->SetRadius(0.2f);
    s.Trigger("Goal", Vector3(3, 1, 0), Vector3(1, 1, 1));
    s.Steps(1);
    EXPECT_EQ(PhysicsScene::TakeLog(), "Hero:TE(Goal) Goal:TE(Hand) ");
}

TEST(TriggerCallbacks, RadiusGrownAtRunTimeCountsFromTheNextStep) {
    PhysicsScene s;
    s.Trigger("Goal", Vector3(0, 0, 0), Vector3(1, 1, 1));
    GameObject* ball = s.Ball("Ball", Vector3(2, 0, 0), true, 0.5f);
    s.Steps(2);
    ball->GetComponent<SphereCollider>()->SetRadius(1.6f);
    EXPECT_EQ(PhysicsScene::TakeLog(), "");
    s.Steps(1);
    EXPECT_EQ(PhysicsScene::TakeLog(), "Goal:TE(Ball) Ball:TE(Goal) ");
}

// Callbacks that destroy, hide or switch off objects mid-step are safe, and the
// other pairs of that step are still delivered.
TEST(TriggerCallbacks, ObjectsChangedInsideACallbackAreHandledSafely) {
    PhysicsScene s;
    GameObject* goal = s.Trigger("Goal", Vector3(0, 0, 0), Vector3(4, 2, 2));
    GameObject* a = s.Ball("A", Vector3(-1, 0, 0), true, 0.25f);
    GameObject* b = s.Ball("B", Vector3(0, 0, 0), true, 0.25f);
    GameObject* c = s.Ball("C", Vector3(1, 0, 0), true, 0.25f);
    goal->GetComponent<ContactLog>()->onTriggerEnter = [&](ContactLog&, Collider& other) {
        if (&other.gameObject() == a) Destroy(b);
        if (&other.gameObject() == c) c->SetActive(false);
    };
    s.Steps(1);
    // B went before its enter was heard, so it has no exit either; C was announced to the goal.
    EXPECT_EQ(PhysicsScene::TakeLog(), "Goal:TE(A) A:TE(Goal) Goal:TE(C) Goal:TX(C) ");
    s.Steps(1);
    EXPECT_EQ(PhysicsScene::TakeLog(), "Goal:TS(A) A:TS(Goal) ");
    Destroy(goal);
    EXPECT_EQ(PhysicsScene::TakeLog(), "A:TX(Goal) ");
    s.Steps(1);
    EXPECT_EQ(PhysicsScene::TakeLog(), "");
}

TEST(CollisionCallbacks, LandingBallReportsContactPointNormalAndImpact) {
    PhysicsScene s;
    GameObject* ground = s.Ground();
    ground->AddComponent<ContactLog>();
    GameObject* ball = s.Ball("Ball", Vector3(0, 2, 0));
    s.Steps(40);
    const std::string log = PhysicsScene::TakeLog();
    EXPECT_EQ(log.substr(0, log.find("CS")), "Ground:CE(Ball) Ball:CE(Ground) Ground:");
    const auto& seen = ball->GetComponent<ContactLog>()->collisions;
    ASSERT_FALSE(seen.empty());
    const Collision& landing = seen.front();
    EXPECT_EQ(landing.gameObject, ground);
    EXPECT_EQ(landing.rigidbody, nullptr);
    EXPECT_EQ(landing.transform, &ground->transform());
    ASSERT_GE(landing.contactCount(), 1);
    EXPECT_NEAR(landing.GetContact(0).point.y, 0.0f, 0.05f);
    EXPECT_NEAR(landing.GetContact(0).normal.y, 1.0f, 1e-3f);  // from the ground toward the ball
    EXPECT_EQ(landing.GetContact(0).thisCollider, ball->GetComponent<Collider>());
    EXPECT_NEAR(landing.relativeVelocity.y, std::sqrt(2 * 9.81f * 1.5f), 0.3f);  // it fell 1.5 units
    EXPECT_GT(landing.impulse.y, 0.0f);
    const Collision& seenByGround = ground->GetComponent<ContactLog>()->collisions.front();
    EXPECT_NEAR(seenByGround.GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(seenByGround.rigidbody, ball->GetComponent<Rigidbody>());
}

TEST(CollisionCallbacks, SwitchingAColliderOffEndsTheContact) {
    PhysicsScene s;
    GameObject* ground = s.Ground();
    ground->AddComponent<ContactLog>();
    s.Ball("Ball", Vector3(0, 0.5f, 0));
    s.Steps(2);
    PhysicsScene::TakeLog();
    ground->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(PhysicsScene::TakeLog(), "Ground:CX(Ball) Ball:CX(Ground) ");
}

}  // namespace
