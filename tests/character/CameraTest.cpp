// The gameplay cameras: the camera eases toward its view, a view with a child frames
// the child with the parent's drag data, and the old follow rig never pulls back in
// a task level.
#include "LimbScene.h"

#include "character/MultiTargetCamera.h"
#include "character/PlayerCamera.h"

namespace game::test {
namespace {

using platform::Vector3;

class CameraTest : public LimbSceneTest {
protected:
    platform::Transform& Camera() const { return look->transform(); }
};

TEST_F(CameraTest, TheCameraEasesTowardItsViewAndItsFieldOfView) {
    look->speed = 3.0f;
    platform::GameObject* to = platform::GameObject::Create("View");
    to->transform().SetPosition(Camera().position() + Vector3(0, 6, 0));
    look->target = &to->transform();
    look->fovTarget = 80.0f;
    const Vector3 start = Camera().position();
    Frame();
    // Read after the step, so it is the delta that the camera used in that frame. At 1/60 s the
    // camera rises 6 * 1/60 * 3 = 0.3 units, and the field of view goes from 60 to about 60.83 (20
    // * 1/60 * 2.5). The 2.5 is a rate of its own, independent of `speed`.
    const float dt = platform::Time::deltaTime;
    EXPECT_NEAR(Camera().position().y, start.y + 6.0f * dt * 3.0f, 1e-4f);
    EXPECT_NEAR(Camera().GetComponent<platform::Camera>()->fieldOfView, 60.0f + 20.0f * dt * 2.5f, 1e-3f);

    to->AddComponent<MultiTargetCamera>();  // its own zoom rules the field of view there
    // Still well short of the 80 being aimed for, so an unchanged value after the next frame shows
    // that the easing has stopped, not that it has arrived.
    const float fov = Camera().GetComponent<platform::Camera>()->fieldOfView;
    Frame();
    EXPECT_FLOAT_EQ(Camera().GetComponent<platform::Camera>()->fieldOfView, fov);
}

TEST_F(CameraTest, AViewWithAChildFramesTheChildWithTheParentsDragData) {
    platform::GameObject* parent = platform::GameObject::Create("ViewWithChild");
    platform::GameObject* child = platform::GameObject::Create("Framing", &parent->transform());
    auto* data = parent->AddComponent<CameraAndHitPointOffSet>();
    // Five different values, one per limb in IKType order, so an offset given to the wrong handle
    // is caught.
    data->OffSets = {1, 2, 3, 4, 5};
    data->DragArea = panel;
    look->targets.push_back(&parent->transform());
    // The scene already has a view at index 0, which makes the one just added index 1.
    look->SetCameraLook(1);
    EXPECT_EQ(look->target.get(), &child->transform());
    EXPECT_TRUE(parent->activeSelf());
    EXPECT_FALSE(look->targets[0]->gameObject().activeSelf()) << "the other views are put away";
    for (int limb = 0; limb < 5; ++limb) {
        EXPECT_FLOAT_EQ(Handle(IKType(limb)).DragOffset, float(limb + 1));
        EXPECT_EQ(Handle(IKType(limb)).panalArea.get(), panel);
    }
}

TEST_F(CameraTest, TheOldFollowRigNeverPullsBackInATaskLevel) {
    platform::GameObject* followed = platform::GameObject::Create("Followed");
    platform::GameObject* rigObject = platform::GameObject::Create("Rig");
    auto* rig = rigObject->AddComponent<PlayerCamera>();
    rig->follow = true;
    rig->target = &followed->transform();
    control->playerCamera = rig;
    struct Case {
        const char* what;
        bool fight;
        float move;
        bool follows;
    };
    for (const Case& c : {Case{"task level, forward", false, 2, true}, Case{"task level, backward", false, -2, false},
                          Case{"fight level, backward", true, -2, true}}) {
        SCOPED_TRACE(c.what);
        level->vsLevel = c.fight;
        // Each case starts from the same places and runs one frame there, so the rig has a
        // previous position to judge the next move by. It stands at (0, 1, -5) from the followed
        // object.
        followed->transform().SetPosition({0, 1, 10});
        rigObject->transform().SetPosition({0, 2, 5});
        Frame();
        followed->transform().SetPosition({0.5f, 1, 10 + c.move});
        Frame();
        // Forward by 2 takes the followed object to z 12 and the rig to z 7. When the rig holds
        // back it ignores the whole move, including the 0.5 sideways, and stays at (0, 2, 5).
        const Vector3 expected = c.follows ? Vector3(0.5f, 2, 5 + c.move) : Vector3(0, 2, 5);
        EXPECT_NEAR(rigObject->transform().position().x, expected.x, 1e-4f);
        EXPECT_NEAR(rigObject->transform().position().z, expected.z, 1e-4f);
        // `following` reports the direction of the move alone. In the fight level it is false for
        // the backward move although the rig goes along to z 3.
        EXPECT_EQ(rig->following, c.move > 0);
    }
}

}  // namespace
}  // namespace game::test
