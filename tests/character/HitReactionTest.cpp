// A prop taking a blow: its bodies wake and fly away from the character once, a hanging
// prop swings back to rest, and the moment of slow motion hands the time scale back.
#include "CharacterTestScene.h"

#include "character/HitReaction.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace game::test {
namespace {

class HitReactionTest : public CharacterTest {
protected:
    // The collider starts disabled and the body kinematic, so a test that finds them switched on
    // knows the hit did it. Each call points `body` at the newest prop, while earlier props stay
    // in the scene.
    HitReaction& Prop(platform::Vector3 at) {
        platform::GameObject* prop = platform::GameObject::Create("Ball");
        prop->transform().SetPosition(at);
        auto* collider = prop->AddComponent<platform::SphereCollider>();
        collider->SetEnabled(false);
        body = prop->AddComponent<platform::Rigidbody>();
        body->SetKinematic(true);
        auto& hit = *prop->AddComponent<HitReaction>();
        hit.bodies = {body};
        return hit;
    }
    platform::Rigidbody* body = nullptr;
};

TEST_F(HitReactionTest, TheBallWakesAndFliesOnceWithItsCollider) {
    HitReaction& hit = Prop({0, 1, 5});
    hit.Hit();
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->GetComponent<platform::SphereCollider>()->enabled());
    EXPECT_GT(body->velocity().z, 0.0f) << "away from the character (forward without one)";
    EXPECT_GT(body->velocity().y, 0.0f);
    // With the velocity cleared, even a repeat of the first push would show up as a nonzero z.
    body->SetVelocity(platform::Vector3::zero);
    hit.Hit();
    EXPECT_EQ(body->velocity().z, 0.0f) << "a prop takes one hit";
}

TEST_F(HitReactionTest, TheSlowMotionHandsTheTimeScaleBackUnlessThePausePanelTookIt) {
    struct Case {
        const char* name;
        bool paused;
        float after;
    };
    for (const Case& c : {Case{"played on", false, 1.0f}, Case{"paused meanwhile", true, 0.0f}}) {
        platform::Time::timeScale = 1.0f;
        HitReaction& hit = Prop({0, 1, 5});
        hit.slowMotionTime = 0.1f;
        hit.Hit();
        EXPECT_EQ(platform::Time::timeScale, hit.slowMotionScale) << c.name;
        // At 60 frames a second the 12 frames below last twice the 0.1 s slow motion. A pause set
        // in between must survive its end: the scale stays 0 instead of going back to 1.
        if (c.paused) platform::Time::timeScale = 0.0f;
        Frames(12);  // 0.2 s of real time
        EXPECT_EQ(platform::Time::timeScale, c.after) << c.name;
    }
    // The time scale is global and the last case leaves it at 0, which would stop game time for
    // whatever runs next.
    platform::Time::timeScale = 1.0f;
}

TEST_F(HitReactionTest, AHangingPropSwingsAndComesBackToRest) {
    HitReaction& hit = Prop({0, 1, 5});
    hit.bodies.clear();
    hit.swing = 30.0f;
    hit.slowMotionTime = 0.0f;
    const platform::Quaternion rest = hit.transform().localRotation();
    hit.Hit();
    Frames(6);
    EXPECT_GT(platform::Quaternion::Angle(hit.transform().localRotation(), rest), 5.0f);
    // The product is cut to whole frames, so two more cover the remainder; the six already run add
    // to that margin.
    Frames(int(HitReaction::kSwingTime * 60.0f) + 2);
    EXPECT_LT(platform::Quaternion::Angle(hit.transform().localRotation(), rest), 0.01f);
}

}  // namespace
}  // namespace game::test
