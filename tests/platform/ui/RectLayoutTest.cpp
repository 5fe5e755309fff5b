/*
 * Checks where RectTransform puts elements for given anchors, pivots, sizes and screens. Expected
 * corners are worked out by hand in reference pixels of a 1080 x 1920 screen, whose centre is
 * (540, 960), and then scaled to the screen under test. Two kinds of units meet here: world
 * positions are screen pixels, while sizes, local and anchored positions are canvas units. Later
 * tests change parents, sizes and screens on a live tree and check which of these values hold
 * still. The last one covers the canvas scale formula without a scene.
 */
#include "UiTestScene.h"

namespace platform::test {
namespace {

struct Placement {
    const char* what;
    // Filled by position in the table. For "top-left" the anchor is the panel's corner (340, 960);
    // adding (10, -20) puts the pivot, here the element's own top-left corner, at (350, 940), and
    // the 100 x 50 size reaches down to (450, 890).
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Vector2 min, max;  // expected corners in reference pixels of a 1080 x 1920 screen
};

struct ScreenCase {
    int width, height;
    float scale;   // the canvas scale it gives (matching width)
    // A 2400 px screen is 480 taller than the reference, so its centre lies 240 higher.
    float shiftY;  // how far the canvas centre moves up in reference pixels
};

// A 600 x 400 panel centred 100 px right of and 200 px below the screen centre:
// its corners are (340, 560) and (940, 960) on the reference screen.
const Placement kPlacements[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {590, 735}, {690, 785}},
    {"top-left", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {350, 890}, {450, 940}},
    {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {350, 580}, {930, 940}},
    {"bottom-right", {1, 0}, {1, 0}, {1, 0}, {50, 50}, {-5, 5}, {885, 565}, {935, 615}},
    {"horizontal band", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 30}, {0, 100}, {340, 845}, {940, 875}},
    {"off-centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 1}, {80, 40}, {0, 0}, {620, 720}, {700, 760}},
};

const ScreenCase kScreens[] = {
    {1080, 1920, 1.0f, 0.0f},
    {540, 960, 0.5f, 0.0f},
    {1080, 2400, 1.0f, 240.0f},  // taller phone: same width, more height
};

class RectLayoutTest : public UiTest {};

TEST_F(RectLayoutTest, PlacesElementsInScreenPixelsForEveryScreen) {
    for (const ScreenCase& screen : kScreens) {
        // Set before the canvas is made, so that it fits itself to this screen from the start.
        Screen::width = screen.width;
        Screen::height = screen.height;
        GameObject* canvas = MakeCanvas();
        RectTransform& panel = MakeRect("Panel", *canvas, {600, 400}, {100, -200});
        for (const Placement& p : kPlacements) {
            RectTransform& rt =
                MakeRect(p.what, panel.gameObject(), p.sizeDelta, p.anchoredPosition, p.anchorMin, p.anchorMax, p.pivot);
            const auto corners = rt.GetWorldCorners();
            const Vector3 shift(0, screen.shiftY, 0);
            // The shift is in reference pixels, so it is added before scaling. Corner 0 is the
            // bottom left and corner 2 the top right.
            ExpectNear(corners[0], (Vector3(p.min) + shift) * screen.scale);
            ExpectNear(corners[2], (Vector3(p.max) + shift) * screen.scale);
            // The rect is in canvas units, so its width is compared without the scale.
            EXPECT_NEAR(rt.rect().width, p.max.x - p.min.x, 1e-3f) << p.what;
            EXPECT_EQ(rt.anchoredPosition(), p.anchoredPosition) << p.what;
        }
        Destroy(canvas);
        Frame();
    }
}

TEST_F(RectLayoutTest, ResizingTheParentKeepsAnchoredPositionsAndMovesWithTheAnchors) {
    GameObject* canvas = MakeCanvas();
    RectTransform& panel = MakeRect("Panel", *canvas, {600, 400});
    RectTransform& corner = MakeRect("Corner", panel.gameObject(), {100, 50}, {10, -20}, {0, 1}, {0, 1}, {0, 1});
    // Anchored to all four sides, so sizeDelta is added to the panel's size: -20 leaves a total
    // margin of 20 on each axis.
    RectTransform& fill = MakeRect("Fill", panel.gameObject(), {-20, -20}, {}, {0, 0}, {1, 1});
    panel.SetSizeDelta({800, 600});
    EXPECT_EQ(corner.anchoredPosition(), Vector2(10, -20));
    // The 800 x 600 panel is still centred, so its top-left corner has moved to (140, 1260), and
    // the element keeps its (10, -20) from there.
    ExpectNear(corner.position(), Vector3(540 - 400 + 10, 960 + 300 - 20, 0));
    EXPECT_EQ(fill.rect().size(), Vector2(780, 580));
    // The screen changes: the canvas re-fits and everything follows in proportion.
    Screen::width = 540;
    Screen::height = 960;
    // The canvas takes up the new screen size during a frame; without it the old scale of 1 would
    // still hold.
    Frame();
    ExpectNear(corner.position(), Vector3(150, 1240, 0) * 0.5f);
    EXPECT_EQ(fill.rect().size(), Vector2(780, 580));  // canvas units do not change
}

TEST_F(RectLayoutTest, WorldPositionFromThePointerReadsBackInTheParentsSpace) {
    Screen::width = 540;  // canvas scale 0.5: canvas units are two screen pixels
    Screen::height = 960;
    GameObject* canvas = MakeCanvas();
    RectTransform& panel = MakeRect("Panel", *canvas, {600, 400}, {100, -200});
    RectTransform& handle = MakeRect("Handle", panel.gameObject(), {80, 80});
    handle.SetPosition(Vector3(400, 420, 0));  // a pointer position in screen pixels
    // The panel's centre is at (320, 380) on this screen.
    ExpectNear(handle.localPosition(), Vector3(160, 80, 0));
    EXPECT_EQ(handle.anchoredPosition(), Vector2(160, 80));
    // The limit 260 is half the panel's width less half the handle's, 300 - 40. Here 160 is within
    // it, so x stays and only y changes.
    handle.SetLocalPosition(Vector3(Mathf::Clamp(handle.localPosition().x, -260, 260), 0, 0));
    ExpectNear(handle.position(), Vector3(320 + 80, 380, 0));
}

TEST_F(RectLayoutTest, OffsetsAndSizesFollowTheAnchorBox) {
    GameObject* canvas = MakeCanvas();
    RectTransform& panel = MakeRect("Panel", *canvas, {600, 400});
    RectTransform& rt = MakeRect("Band", panel.gameObject(), {0, 0}, {}, {0, 0}, {1, 1}, {0.5f, 0.5f});
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    // With stretched anchors the size delta is offsetMax - offsetMin, (-30 - 10, -40 - 20). With
    // the pivot in the middle, the anchored position is halfway between the two offsets.
    EXPECT_EQ(rt.sizeDelta(), Vector2(-40, -60));
    EXPECT_EQ(rt.anchoredPosition(), Vector2(-10, -10));
    EXPECT_EQ(rt.rect().size(), Vector2(560, 340));
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
    EXPECT_EQ(rt.rect().height, 100);
    // The anchors span the panel's 400, so a height of 100 needs a delta of 100 - 400.
    EXPECT_EQ(rt.sizeDelta().y, -300);
}

TEST_F(RectLayoutTest, ReparentingKeepsTheWorldPlacement) {
    GameObject* canvas = MakeCanvas();
    RectTransform& left = MakeRect("Left", *canvas, {200, 200}, {-300, 0});
    RectTransform& right = MakeRect("Right", *canvas, {400, 100}, {300, 0});
    RectTransform& item = MakeRect("Item", left.gameObject(), {50, 50}, {10, 10}, {0, 0}, {0, 0});
    const Vector3 before = item.position();
    // Without a second argument SetParent keeps the world position and recomputes the anchored
    // one. Item stays at x = 150, while Right's corner is at 640, so its anchored x becomes -490.
    item.SetParent(&right);
    ExpectNear(item.position(), before);
    // Its anchor box is now the right panel's corner: anchoredPosition is measured from there.
    EXPECT_NEAR(item.anchoredPosition().x, before.x - (540 + 300 - 200), 1e-3f);
    right.SetSizeDelta({600, 100});  // and it now moves with that corner
    // Right grows by 200 about its centre, so its left edge, and the item with it, moves 100 to
    // the left.
    EXPECT_NEAR(item.position().x, before.x - 100, 1e-3f);
}

TEST_F(RectLayoutTest, MovedOrCopiedUnderAParentAnElementKeepsItsAnchoredPosition) {
    GameObject* canvas = MakeCanvas();
    RectTransform& panel = MakeRect("Panel", *canvas, {400, 300}, {200, 100});
    // Upper-left anchored, 10 px in from the corner of whatever holds it.
    RectTransform& item = MakeRect("Item", *canvas, {50, 50}, {10, -10}, {0, 1}, {0, 1}, {0, 1});
    // Panel centre (740, 1060), then half of its 400 x 300 size left and up: (540, 1210).
    const Vector3 panelCorner(540 + 200 - 200, 960 + 100 + 150, 0);
    GameObject* copy = Instantiate(item.gameObject(), &panel.transform());
    EXPECT_EQ(RectTransform::Find(*copy)->anchoredPosition(), Vector2(10, -10));
    ExpectNear(copy->transform().position(), panelCorner + Vector3(10, -10, 0));
    // The false asks for the layout values to be kept, so the element jumps to the same place
    // relative to its new parent, the opposite of the reparenting test above.
    item.SetParent(&panel, false);
    EXPECT_EQ(item.anchoredPosition(), Vector2(10, -10));
    ExpectNear(item.position(), panelCorner + Vector3(10, -10, 0));
}

TEST(CanvasScalerMaths, BlendsWidthAndHeightRatios) {
    using Mode = CanvasScaler::ScreenMatchMode;
    struct Case {
        Vector2 screen;
        Mode mode;
        float match, scale;
    };
    const Vector2 reference(1080, 1920);
    // Match 0 follows the width and 1 the height, so a 2400 px tall screen gives 2400 / 1920 =
    // 1.25. In between, the ratios are blended as powers: 2 and 1 at 0.5 give sqrt(2), not 1.5.
    // Expand takes the smaller ratio and Shrink the larger.
    const Case cases[] = {
        {{1080, 1920}, Mode::MatchWidthOrHeight, 0.0f, 1.0f},
        {{540, 960}, Mode::MatchWidthOrHeight, 0.5f, 0.5f},
        {{1080, 2400}, Mode::MatchWidthOrHeight, 0.0f, 1.0f},
        {{1080, 2400}, Mode::MatchWidthOrHeight, 1.0f, 1.25f},
        {{2160, 1920}, Mode::MatchWidthOrHeight, 0.5f, std::sqrt(2.0f)},  // geometric blend of 2 and 1
        {{2160, 1920}, Mode::Expand, 0.0f, 1.0f},
        {{2160, 1920}, Mode::Shrink, 0.0f, 2.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CanvasScaler::ScaleFor(c.screen, reference, c.mode, c.match), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y;
}

}  // namespace
}  // namespace platform::test
