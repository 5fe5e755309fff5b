// The ball camera at its dead zones: a stop eases it to the game's resting view, and a
// camera that refocuses does so once, whatever number of dead zones it met meanwhile; the
// bowling cut-scene's tour.
#include "meta/BallCameraController.h"
#include "meta/WiggleEffect.h"
#include "tests/meta/MetaTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace game;
using namespace game::test;
using platform::Vector3;

// Drives a camera built by hand through its stops, its refocus and its tour, and reads the results
// from its position, its flags and its event counts. Camera() sets up a kinematic trigger sphere
// that follows a fixed point, and MeetDeadZone() drops a tagged trigger box onto it to cause a
// stop. The follow tests run a frame first and then call Instance_OnBallCollide, which stands for
// the shot and starts the following. Simulated time runs at 60 frames a second, so the waits are
// chosen to fall just before or just after a deadline.
class BallCameraWorld : public MetaTestWorld {
protected:
    BallCameraController& Camera() {
        platform::GameObject* go = platform::GameObject::Create("Main Camera");
        auto* body = go->AddComponent<platform::Rigidbody>();
        body->SetKinematic(true);
        auto* volume = go->AddComponent<platform::SphereCollider>();
        volume->SetRadius(0.5f);
        volume->SetTrigger(true);
        BallCameraController* camera = go->AddComponent<BallCameraController>();
        camera->target = &Point("Ball", Vector3(0.0f, 0.2f, 0.0f));
        camera->offset = Vector3(0.0f, 1.0f, -3.0f);
        camera->footBallGoalPrev = &Point("GoalView", Vector3(10.0f, 3.0f, 10.0f));
        camera->prevFollowSpeed = 3.0f;
        camera->focusOffSet = Vector3(0.0f, 4.0f, -1.0f);
        return *camera;
    }

    // A dead zone put onto the camera and taken away again: one entry.
    void MeetDeadZone(const BallCameraController& camera) {
        platform::GameObject* zone = platform::GameObject::Create("DeadZone");
        zone->tag = "BallCameraDeadZone";
        zone->transform().SetPosition(camera.transform().position());
        auto* box = zone->AddComponent<platform::BoxCollider>();
        box->SetSize(Vector3(4, 4, 4));
        box->SetTrigger(true);
        // The contact is reported by the physics, so the zone has to live through some frames
        // before it is destroyed. The frame after the destruction lets it disappear, which makes
        // the next call a new entry and not a longer stay in the old one.
        Frames(2);
        platform::Destroy(zone);
        Frames(1);
    }
};

TEST_F(BallCameraWorld, ADeadZoneStopsTheCameraAndItEasesToTheRestingView) {
    BallCameraController& camera = Camera();
    Frames(1);
    camera.Instance_OnBallCollide();
    Run(1.0f);
    // The expected place is the target plus the offset: (0, 0.2, 0) + (0, 1, -3) = (0, 1.2, -3).
    EXPECT_LT(Vector3::Distance(camera.transform().position(), Vector3(0.0f, 1.2f, -3.0f)), 0.2f) << "follows";
    MeetDeadZone(camera);
    EXPECT_FALSE(camera.canMove);
    Run(5.0f);
    EXPECT_FALSE(camera.canMove) << "without a refocus it stays stopped";
    EXPECT_LT(Vector3::Distance(camera.transform().position(), camera.footBallGoalPrev->position()), 0.05f);
}

TEST_F(BallCameraWorld, ARefocusComesOnceAfterItsDelayHoweverManyDeadZonesWereMet) {
    BallCameraController& camera = Camera();
    camera.useFocusOnTarget = true;
    camera.delay = 3.0f;
    int focuses = 0;
    camera.OnCameraFocus.Add([&focuses] { ++focuses; });
    Frames(1);
    camera.Instance_OnBallCollide();
    Run(0.5f);
    // Each call takes three frames, so the three zones together take 0.15 seconds. With the next
    // 2.5 seconds, that is at most 2.65 seconds after the first stop, still short of the delay of
    // 3; the 0.6 seconds after that lead past it.
    for (int i = 0; i < 3; ++i) MeetDeadZone(camera);
    EXPECT_TRUE(camera.RefocusPending());
    Run(2.5f);
    EXPECT_EQ(focuses, 0);
    EXPECT_FALSE(camera.canMove);
    Run(0.6f);
    EXPECT_EQ(focuses, 1);
    EXPECT_TRUE(camera.canMove);
    EXPECT_FLOAT_EQ(camera.smoothSpeed, camera.smoothSpeedOnFocus);
    // Long enough to expose extra refocuses even if they were queued one behind the other: three
    // delays of 3 seconds end at 9, and by now more than 10 seconds have passed since the first
    // zone.
    Run(7.0f);
    EXPECT_EQ(focuses, 1) << "the dead zones met while one refocus was due add none";
    EXPECT_EQ(camera.offset, camera.focusOffSet);
}

TEST_F(BallCameraWorld, TheBowlingCutSceneToursPinsAndLogoAndEndsOnThePlayersView) {
    BallCameraController& camera = Camera();
    platform::GameObject* hud = platform::GameObject::Create("Hud");
    auto* hudPart = hud->AddComponent<WiggleEffect>();  // a component the tour turns off
    camera.objsToTurnOff = {hudPart};
    Frames(1);
    platform::Transform& pins = Point("PinsView", Vector3(0.0f, 2.0f, 18.0f));
    platform::Transform& logo = Point("LogoView", Vector3(0.0f, 6.0f, 10.0f));
    platform::Transform& player = Point("PlayerView", Vector3(0.0f, 2.0f, -4.0f));
    // The tilt gives the rotation check at the end something to find: a camera that took over only
    // the position and stayed level would be 10 degrees off, where 0.5 is allowed.
    player.SetEulerAngles(Vector3(10.0f, 0.0f, 0.0f));
    int pinsShown = 0, ends = 0;
    camera.OnPinsInView.Add([&pinsShown] { ++pinsShown; });
    camera.PlayBowlingCutScene(&pins, &logo, &player, [&ends] { ++ends; });
    Frames(1);
    EXPECT_EQ(camera.transform().position(), pins.position()) << "it starts on the pins";
    EXPECT_FALSE(hudPart->enabled());
    Run(1.6f);
    EXPECT_EQ(pinsShown, 1);
    float nearestLogo = 1e9f;
    int framesToEnd = 0;
    // The limit of 360 frames is 6 seconds, more than the 4.9 expected, so a tour that never ends
    // fails the check on ends and does not hang the test. The distance to the logo is sampled
    // every frame because the camera is there only for part of the tour.
    for (int frame = 0; frame < 360 && ends == 0; ++frame, ++framesToEnd) {
        Frames(1);
        nearestLogo = std::min(nearestLogo, Vector3::Distance(camera.transform().position(), logo.position()));
    }
    EXPECT_LT(nearestLogo, 0.05f) << "it passes the logo's view";
    EXPECT_EQ(ends, 1);
    // The whole tour is 1.5 + 2 + 1 + 2 = 6.5 seconds, of which 1.6 ran before the count began.
    // That leaves 4.9 seconds or about 294 frames, and the tolerance of 0.1 is six frames.
    EXPECT_NEAR(framesToEnd / 60.0f, 6.5f - 1.6f, 0.1f) << "2 + 1 + 2 seconds after the pins' 1.5";
    EXPECT_LT(Vector3::Distance(camera.transform().position(), player.position()), 0.01f);
    EXPECT_LT(platform::Quaternion::Angle(camera.transform().rotation(), player.rotation()), 0.5f);
    EXPECT_FALSE(hudPart->enabled()) << "the bowling game turns them on again";
}
