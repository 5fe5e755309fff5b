// Dragging a limb: the drag-anywhere gesture anchors on touch and keeps the finger's
// offset, the handle stays in its panel, the handle's tint tells how near the goal
// the limb is, horizontal motion scrubs the action, and a two-limb action hands the
// limbs over one touch at a time.
#include "LimbScene.h"

#include "character/IkTargetMove.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace game::test {
namespace {

using platform::Vector2;
using platform::Vector3;

class LimbHandleTest : public LimbSceneTest {
protected:
    platform::GameObject& Band(IKType limb) const { return Handle(limb).transform().Find("Link")->gameObject(); }
    bool BandShown(IKType limb) const { return Band(limb).GetComponent<platform::Image>()->enabled(); }

    // The band inside the right hand's handle runs from the handle's rim to the hand on screen.
    void ExpectBandFromHandleToHand() const {
        ASSERT_TRUE(BandShown(IKType::rightHand)) << "the hand is out from under its handle";
        const platform::Transform& handle = Handle(IKType::rightHand).transform();
        const Vector2 centre(handle.position().x, handle.position().y);
        const Vector2 hand = ScreenOf(Target(IKType::rightHand).ikTarget->position());
        const float scale = handle.lossyScale().x;
        const float rim = platform::RectTransform::Find(handle.gameObject())->rect().width * 0.5f * scale;
        const float length = platform::RectTransform::Find(Band(IKType::rightHand))->sizeDelta().x * scale;
        EXPECT_NEAR(rim + length, Vector2::Distance(centre, hand), 0.5f) << "it ends on the hand";
        const Vector3 mid = Band(IKType::rightHand).transform().position();
        const Vector2 expected = centre + (hand - centre).normalized() * (rim + length * 0.5f);
        EXPECT_NEAR(mid.x, expected.x, 0.5f) << "it lies between the handle and the hand";
        EXPECT_NEAR(mid.y, expected.y, 0.5f);
    }
};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(LimbHandleTest, DragAnywhereAnchorsOnTouchThenKeepsTheFingersOffset) {
    HandOver({IKType::rightHand}, true);
    Drager& handle = Handle(IKType::rightHand);
    const Vector3 before = TargetAt(IKType::rightHand);
    const Vector2 handleBefore = HandleLocal(IKType::rightHand);

    Press(300, 500);  // far from the handle
    ExpectNear(TargetAt(IKType::rightHand), before);
    EXPECT_NEAR(HandleLocal(IKType::rightHand).x, handleBefore.x, 1e-2f);
    EXPECT_NEAR(HandleLocal(IKType::rightHand).y, handleBefore.y, 1e-2f);
    EXPECT_TRUE(handle.drag);
    EXPECT_FLOAT_EQ(control->playerIK->solver.rightHandEffector.positionWeight, 1.0f) << "the limb is the player's";

    MoveTo(340, 530);
    EXPECT_NEAR(handle.localArea.x, handleBefore.x + 40, 1e-2f);
    EXPECT_NEAR(handle.localArea.y, handleBefore.y + 30, 1e-2f);
    const Vector3 moved = TargetAt(IKType::rightHand);
    EXPECT_NEAR(moved.x, before.x, 1e-4f) << "a side view moves the limb in the body's plane";
    EXPECT_GT(moved.z, before.z);
    EXPECT_GT(moved.y, before.y);

    Release(340, 530);
    EXPECT_FALSE(handle.drag);
    const Vector2 anchored = handle.localArea;
    Press(800, 1200);  // a new touch elsewhere re-anchors: no jump to the finger
    EXPECT_NEAR(handle.localArea.x, anchored.x, 1e-2f);
    EXPECT_NEAR(handle.localArea.y, anchored.y, 1e-2f);
    MoveTo(790, 1200);
    EXPECT_NEAR(handle.localArea.x, anchored.x - 10, 1e-2f);
    EXPECT_NEAR(handle.localArea.y, anchored.y, 1e-2f);
}

TEST_F(LimbHandleTest, TheHandleNeverLeavesItsPanel) {
    // Panel 900 x 1400 at y -100, handle 150 x 150: x within +-375; a direct drag keeps
    // y within -100 +- 625, the drag-anywhere gesture within +-625.
    struct Case {
        const char* what;
        bool direct;
        Vector2 fingerMove;
        Vector2 expected;
    };
    const Case cases[] = {
        {"direct, up and right", true, {2000, 2000}, {375, 525}},
        {"direct, down and left", true, {-2000, -2000}, {-375, -725}},
        {"anywhere, up and right", false, {2000, 2000}, {375, 625}},
        {"anywhere, down and left", false, {-2000, -2000}, {-375, -625}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandOver({IKType::rightHand}, !c.direct);
        Drager& handle = Handle(IKType::rightHand);
        EXPECT_FLOAT_EQ(handle.horizontalArea, 375);
        EXPECT_FLOAT_EQ(handle.verticalArea, 625);
        EXPECT_FLOAT_EQ(handle.offYLimit, -100);
        const Vector3 at = handle.transform().position();
        const Vector2 start = c.direct ? Vector2(at.x, at.y) : Vector2(100, 100);
        Press(start.x, start.y);
        for (int step = 1; step <= 4; ++step)
            MoveTo(start.x + c.fingerMove.x * step / 4, start.y + c.fingerMove.y * step / 4);
        EXPECT_EQ(handle.isDragging, c.direct);
        EXPECT_NEAR(handle.localArea.x, c.expected.x, 1e-2f);
        EXPECT_NEAR(handle.localArea.y, c.expected.y, 1e-2f);
        // Held at the edge, the handle comes back as soon as the finger does.
        const Vector2 held = HandleLocal(IKType::rightHand);
        const Vector2 back(c.fingerMove.x > 0 ? -30.0f : 30.0f, c.fingerMove.y > 0 ? -20.0f : 20.0f);
        MoveTo(start.x + c.fingerMove.x + back.x, start.y + c.fingerMove.y + back.y);
        EXPECT_NEAR(handle.localArea.x, held.x + back.x, 1e-2f);
        EXPECT_NEAR(handle.localArea.y, held.y + back.y, 1e-2f);
        Release(start.x + c.fingerMove.x + back.x, start.y + c.fingerMove.y + back.y);
        control->DoAction(IKType::rightHand, false, nullptr, 0, false);  // take it back for the next case
        Frame();
    }
}

// Dragged far past what the arm reaches, the handle stays with the finger, the hand
// stretches toward it as far as the arm goes, and the band from the handle shows the hand.
TEST_F(LimbHandleTest, AHandleDraggedPastTheLimbsReachShowsTheLimbByItsBand) {
    HandOver({IKType::rightHand}, true);
    const IkTargetMove& hand = Target(IKType::rightHand);
    const platform::Transform& forearm = *hand.ikTarget->parent();
    const platform::Transform& shoulder = *forearm.parent();
    const float arm = Vector3::Distance(shoulder.position(), forearm.position()) +
                      Vector3::Distance(forearm.position(), hand.ikTarget->position());
    EXPECT_FALSE(BandShown(IKType::rightHand)) << "the hand sits under its handle";

    Press(100, 100);
    for (int step = 1; step <= 8; ++step) MoveTo(100 + 150 * step, 100 + 150 * step);
    EXPECT_GT(Vector3::Distance(shoulder.position(), TargetAt(IKType::rightHand)), arm) << "the finger took it far";
    const float stretch = Vector3::Distance(shoulder.position(), hand.ikTarget->position());
    EXPECT_GT(stretch, arm * 0.95f) << "the hand reaches as far as it can";
    EXPECT_LE(stretch, arm + 1e-3f);
    ExpectBandFromHandleToHand();
}

TEST_F(LimbHandleTest, TheHandleTurnsGreenAsTheLimbReachesItsGoal) {
    platform::GameObject* marker = platform::GameObject::Create("GoalPoint");
    marker->transform().SetPosition({0, 1.4f, 0.6f});
    HandOver({IKType::rightHand}, true, &marker->transform());
    control->SetIKWeight(IKType::rightHand, 1.0f);  // held by the player, so it stays where it is put
    const Vector3 goalAt = marker->transform().position();
    struct Case {
        float distance;
        platform::Color expected;
    };
    for (const Case& c : {Case{0.0f, {0, 1, 0, 1}}, Case{0.5f, {0.5f, 1, 0.5f, 1}}, Case{1.0f, {1, 1, 1, 1}},
                          Case{3.0f, {1, 1, 1, 1}}}) {
        SCOPED_TRACE(c.distance);
        Target(IKType::rightHand).transform().SetPosition(goalAt + Vector3(0, c.distance, 0));
        Frame();
        const platform::Color tint = Handle(IKType::rightHand).GetComponent<platform::Image>()->color;
        EXPECT_NEAR(tint.r, c.expected.r, 1e-4f);
        EXPECT_NEAR(tint.g, c.expected.g, 1e-4f);
        EXPECT_NEAR(tint.b, c.expected.b, 1e-4f);
        EXPECT_NEAR(tint.a, c.expected.a, 1e-4f);
    }
}

TEST_F(LimbHandleTest, HorizontalMotionScrubsTheActionReversedInALeftView) {
    struct Case {
        bool leftView;
        float fingerDx;
        float expected;
    };
    for (const Case& c : {Case{false, 30, 1}, Case{false, -30, -1}, Case{true, 30, -1}, Case{true, -30, 1},
                          Case{false, 0.5f, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << "leftView " << c.leftView << " dx " << c.fingerDx);
        view->leftView = c.leftView;
        HandOver({IKType::rightHand}, false);
        Press(500, 400);
        MoveTo(500 + c.fingerDx, 400);
        EXPECT_NEAR(control->playerAnimator->GetFloat("ActionSpeed"), c.expected, 1e-4f);
        Release(500 + c.fingerDx, 400);
        EXPECT_EQ(control->playerAnimator->GetFloat("ActionSpeed"), 0.0f) << "a lifted finger holds the action";
    }
}

TEST_F(LimbHandleTest, ATwoLimbActionTakesOneLimbPerTouch) {
    Action().triggersRequiredToPerformAction = 2;
    auto* volume = goal->GetComponent<platform::BoxCollider>();
    volume->SetSize({0.8f, 0.3f, 0.3f});  // wide enough for either hand
    volume->SetEnabled(true);
    HandOver({IKType::leftHand, IKType::rightHand}, false);
    Frames(2);
    const Vector3 rightBefore = TargetAt(IKType::rightHand);

    // Only the first shown limb (the left hand) follows the finger; drag it into the goal.
    const Vector2 from = ScreenOf(TargetAt(IKType::leftHand));
    const Vector2 to = ScreenOf(goal->transform().position());
    Press(200, 300);
    for (int step = 1; step <= 10; ++step)
        MoveTo(200 + (to.x - from.x) * step / 10, 300 + (to.y - from.y) * step / 10);
    Frames(3);
    ASSERT_EQ(Action().playerTriggers.size(), 1u) << "the left hand reached the goal";
    EXPECT_FALSE(Target(IKType::leftHand).gameObject().activeSelf()) << "it leaves the screen with its handle";
    EXPECT_FALSE(Handle(IKType::leftHand).gameObject().activeSelf());
    EXPECT_TRUE(goal->GetComponent<platform::BoxCollider>()->enabled()) << "one limb is not enough";

    // The same touch goes on: the right hand stays where the animation holds it.
    MoveTo(200 + (to.x - from.x) + 60, 300 + (to.y - from.y) + 60);
    MoveTo(200 + (to.x - from.x) + 120, 300 + (to.y - from.y) + 120);
    ExpectNear(TargetAt(IKType::rightHand), rightBefore, 0.02f);

    // A new touch drags the right hand.
    Release(0, 0);
    Press(600, 600);
    MoveTo(640, 640);
    MoveTo(680, 680);
    EXPECT_GT((TargetAt(IKType::rightHand) - rightBefore).magnitude(), 0.05f);
}

}  // namespace
}  // namespace game::test
