/*
 * Feeds presses, moves and taps in screen pixels to a small canvas and checks which element
 * receives which events, and in what order. The targets write to one shared EventLog, which tests
 * clear between gestures so that each comparison covers one gesture. The fixture stacks a small
 * target on a larger one; the tests then vary what may be hit, drag across the edges, mask an
 * item, hold a handle inside its panel and play a tap from a file.
 */
#include "UiTestScene.h"

#include "platform/input/ScriptedInput.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"

#include <functional>

namespace platform::test {
namespace {

using Log_t = std::vector<std::string>;

class PointerDispatchTest : public UiTest {
protected:
    // Back (400 x 400) and, on top of it, Front (200 x 200), both centred on the screen.
    void SetUp() override {
        // Back is made before Front because the later sibling is drawn on top and is hit first.
        canvas = MakeCanvas();
        back = &MakeTarget("Back", *canvas, {400, 400});
        front = &MakeTarget("Front", *canvas, {200, 200});
    }
    GameObject* canvas = nullptr;
    GameObject* back = nullptr;
    GameObject* front = nullptr;
};

TEST_F(PointerDispatchTest, TheTopmostElementThePointerMayHitTakesTheTap) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        Vector2 tap;
        Log_t expected;
    };
    const Log_t toFront = {"Front.Down", "Front.Up", "Front.Click"};
    const Log_t toBack = {"Back.Down", "Back.Up", "Back.Click"};
    // Front covers x from 440 to 640 and Back from 340 to 740, so a tap at 690 reaches only Back.
    // In the rows that switch Front off in some way, the same centre tap must fall through to Back
    // and not get lost.
    const Case cases[] = {
        {"front on top", [] {}, {540, 960}, toFront},
        {"outside front", [] {}, {540 + 150, 960}, toBack},
        {"outside both", [] {}, {100, 100}, {}},
        {"front not a raycast target", [this] { front->GetComponent<Image>()->raycastTarget = false; }, {540, 960},
         toBack},
        {"front not interactable", [this] { front->AddComponent<Selectable>()->interactable = false; }, {540, 960},
         toBack},
        {"front's group not interactable", [this] { front->AddComponent<CanvasGroup>()->interactable = false; },
         {540, 960}, toBack},
        {"front's group lets the pointer through", [this] { front->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         {540, 960}, toBack},
        {"front hidden", [this] { front->SetActive(false); }, {540, 960}, toBack},
        {"back's canvas drawn later",
         [this] { back->transform().SetParent(&MakeCanvas("Top", 5)->transform(), false); }, {540, 960}, toBack},
    };
    for (const Case& c : cases) {
        // The setup steps alter the objects, so each row gets its own set, destroyed again at the
        // end of the pass.
        SetUp();
        c.setup();
        EventLog().clear();
        Tap(c.tap.x, c.tap.y);
        EXPECT_EQ(EventLog(), c.expected) << c.what;
        for (GameObject* go : {canvas, back, front}) Destroy(go);
        // Only the last row makes this canvas; for the others Find returns null.
        if (GameObject* top = GameObject::Find("Top")) Destroy(top);
        Frame();
    }
}

TEST_F(PointerDispatchTest, ADragStaysWithTheElementItBeganOn) {
    Press(540, 960);
    MoveTo(545, 960);  // under the drag threshold
    MoveTo(700, 960);  // over Back now
    MoveTo(900, 300);  // off every element
    Release(900, 300);
    // The 5 px move is silent. The move to 700 crosses the threshold and gives both BeginDrag and
    // the first Drag, and the next move gives the second. The release is off Front, so there is no
    // Click, and Up comes before EndDrag.
    const Log_t expected = {"Front.Down", "Front.BeginDrag", "Front.Drag", "Front.Drag", "Front.Up", "Front.EndDrag"};
    EXPECT_EQ(EventLog(), expected);
    EventLog().clear();
    Press(540, 960);
    MoveTo(700, 960);
    Release(560, 960);  // back over the element that took both the press and the drag
    // Having dragged does not cancel the click: what counts is that the release is over the
    // pressed element. Click falls between Up and EndDrag.
    EXPECT_EQ(EventLog(), (Log_t{"Front.Down", "Front.BeginDrag", "Front.Drag", "Front.Up", "Front.Click",
                                 "Front.EndDrag"}));
    EventLog().clear();
    Press(540, 960);
    MoveTo(545, 962);
    Release(545, 962);  // a small wobble is still a click
    EXPECT_EQ(EventLog(), (Log_t{"Front.Down", "Front.Up", "Front.Click"}));
}

TEST_F(PointerDispatchTest, APlainObjectGivenAGraphicBecomesAnElement) {
    GameObject* icon = GameObject::Create("Icon", &canvas->transform());
    // Set on the plain Transform, so the position must carry over when the Image brings in a
    // RectTransform.
    icon->transform().SetLocalPosition({-400, 0, 0});
    icon->AddComponent<PointerLog>();
    icon->AddComponent<Image>();  // takes a 100 x 100 RectTransform in place of the Transform
    ASSERT_NE(RectTransform::Find(*icon), nullptr);
    // The icon covers x from 90 to 190. A tap at 185 is close to its edge and would miss if the
    // size or the position were lost in the swap.
    Tap(540 - 400 + 45, 960);
    EXPECT_EQ(EventLog(), (Log_t{"Icon.Down", "Icon.Up", "Icon.Click"}));
}

TEST_F(PointerDispatchTest, MasksClipWhatThePointerCanHit) {
    RectTransform& window = MakeRect("Window", *canvas, {100, 100}, {-400, 0});
    window.gameObject().AddComponent<Image>();
    window.gameObject().AddComponent<Mask>();
    // The window covers x from 90 to 190 and the item from -10 to 290. The tap at 140 is inside
    // both, the one at 260 on the item alone.
    MakeTarget("Item", window.gameObject(), {300, 100});  // sticks out of the window
    Tap(540 - 400, 960);
    EXPECT_EQ(EventLog(), (Log_t{"Item.Down", "Item.Up", "Item.Click"}));
    EventLog().clear();
    Tap(540 - 400 + 120, 960);  // on the item, outside the mask
    EXPECT_TRUE(EventLog().empty());
}

TEST_F(PointerDispatchTest, AHandleDraggedPastItsPanelStaysInside) {
    RectTransform& panel = MakeRect("Panel", *canvas, {600, 400}, {0, -300});
    RectTransform& handleRect = MakeRect("Handle", *canvas, {100, 100}, {0, -300});
    handleRect.gameObject().AddComponent<Image>();
    PanelHandle* handle = handleRect.gameObject().AddComponent<PanelHandle>();
    handle->panalArea = &panel;
    handle->GetBounds();
    // Grab the handle off its centre: from the drag's start it keeps its offset from the finger.
    Press(560, 660);
    // This move starts the drag but leaves the handle where it is. The offset is fixed at this
    // moment, (600 - 540, 700 - 660) = (60, 40), so the next move puts the handle at (650 - 60,
    // 720 - 40).
    MoveTo(600, 700);
    ExpectNear(handleRect.position(), Vector3(540, 660, 0));
    MoveTo(650, 720);
    ExpectNear(handleRect.position(), Vector3(590, 680, 0));
    MoveTo(2000, 2000);  // far past the top-right corner
    // The whole handle stays inside, not just its centre: x reaches 300 - 50 = 250, and y runs
    // from -300 - 150 to -300 + 150.
    EXPECT_EQ(handleRect.localPosition(), Vector3(250, -150, 0));
    MoveTo(-500, -500);
    EXPECT_EQ(handleRect.localPosition(), Vector3(-250, -450, 0));
    Release(-500, -500);
    EXPECT_FALSE(handle->isDragging);
    EXPECT_EQ(handle->localArea, Vector2(-250, -450));
}

TEST_F(PointerDispatchTest, AScriptedTapClicksAButton) {
    GameObject& buttonObject = MakeRect("Play", *canvas, {300, 120}, {0, -600}).gameObject();
    buttonObject.AddComponent<Image>();
    int clicks = 0;
    buttonObject.AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    Input::SetSource(ScriptedInput::FromFile(LIMBRUSH_SOURCE_DIR "/tests/fixtures/ui/input/tap_play.json"));
    // Stops when the script has played out; the limit of 60 keeps a script that does not finish
    // from hanging the test.
    for (int i = 0; i < 60 && !Input::source()->finished(); ++i) Frame();
    // One more frame, so that input from the script's last step can still reach the button.
    Frame();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform::test
