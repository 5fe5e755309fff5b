// Drag and throw: before the start a touch on a body does nothing; a body carried by
// the pointer follows it over the plane through the grab point, held on its bounds; a
// body left outside the drop zone counts nothing, one inside counts once and can no
// longer be dragged; the last body wins the level two seconds later.
#include "tests/minigames/MiniGameFixture.h"

#include "minigames/DragObject.h"
#include "minigames/ThrowingPeople.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"

namespace game::test {
namespace {

class DragAndThrowTest : public MiniGameFixture {
protected:
    static platform::Vector3 OnScreen(const platform::Vector3& world) {
        return platform::Camera::main()->WorldToScreenPoint(world);
    }
    // Grips the body where it lies and carries it to the world point (on its plane).
    void Carry(DragObject& body, const platform::Vector3& to) {
        body.Grab(OnScreen(body.transform().position()));
        body.DragTo(OnScreen(to));
        body.isDragging = false;
        Frames(3);  // the physics steps see it arrive
    }
};

TEST_F(DragAndThrowTest, OnlyBodiesDeliveredIntoTheZoneCountAndEachCountsOnce) {
    StartMiniGame("DragThrow");
    Run(2.5f);  // the character walks to its place and the camera settles
    ThrowingPeople& level = Level<ThrowingPeople>();
    ASSERT_EQ(level.deadBodies.size(), 3u);
    EXPECT_EQ(level.totalBodies, 3);
    const platform::Vector3 zone = level.endingPoint->position();
    DragObject& first = *level.deadBodies[0]->GetComponent<DragObject>();

    // Outside the zone: moved, not counted; carried past the bounds: held on them.
    const platform::Vector3 before = first.transform().position();
    Carry(first, platform::Vector3(-30.0f, before.y, 4.0f));
    EXPECT_FLOAT_EQ(first.transform().position().x, first.xBounds.x);
    EXPECT_NEAR(first.transform().position().y, before.y, 1e-3f);
    EXPECT_EQ(level.totalBodies, 3);

    Carry(first, platform::Vector3(zone.x, before.y, zone.z));
    EXPECT_TRUE(first.once);
    EXPECT_EQ(level.totalBodies, 2);
    level.SendMeToEndingPoint(&first.gameObject());  // a second arrival of the same body
    EXPECT_EQ(level.totalBodies, 2);
    const platform::Vector3 delivered = first.transform().position();
    first.Update();  // a delivered body takes no more drags
    EXPECT_EQ(first.transform().position(), delivered);

    for (size_t i = 1; i < 3; ++i) {
        DragObject& body = *level.deadBodies[i]->GetComponent<DragObject>();
        Carry(body, platform::Vector3(zone.x, body.transform().position().y, zone.z));
    }
    EXPECT_EQ(level.totalBodies, 0);
    EXPECT_TRUE(level.Particles->activeSelf());
    EXPECT_FALSE(Until([&] { return Won(); }, 1.8f));
    EXPECT_TRUE(Until([&] { return Won(); }, 0.5f));
}

TEST_F(DragAndThrowTest, BeforeTheStartATouchOnABodyDoesNothing) {
    LoadMiniGame("DragThrow");
    DragObject& body = *Level<ThrowingPeople>().deadBodies[0]->GetComponent<DragObject>();
    auto finger = std::make_unique<TestPointer>();
    TestPointer& pointer = *finger;
    platform::Input::SetSource(std::move(finger));
    const platform::Vector3 before = body.transform().position();
    const platform::Vector3 at = OnScreen(before);
    pointer.next.push_back(platform::InputEvent::Pointer(platform::InputEvent::Kind::PointerDown, {at.x, at.y}));
    Frames(1);
    pointer.next.push_back(platform::InputEvent::Pointer(platform::InputEvent::Kind::PointerMove, {at.x + 80, at.y}));
    Frames(1);
    EXPECT_FALSE(body.isDragging);
    EXPECT_EQ(body.transform().position(), before);
}

}  // namespace
}  // namespace game::test
