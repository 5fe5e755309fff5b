/*
 * Operates widgets through simulated pointer and keyboard events and checks both their state and
 * what their listeners were told. Widget places an element relative to the canvas centre, so one
 * at {0, 0} is hit by a tap at screen (540, 960). Press, MoveTo and Release each run a frame, so
 * the result can be read straight after them. ScrollGridTest puts a scrolling grid on the same
 * canvas for the layout and drag tests.
 */
#include "UiTestScene.h"

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace platform::test {
namespace {

class WidgetsTest : public UiTest {
protected:
    void SetUp() override { canvas = MakeCanvas(); }
    // The Image goes on before W: it gives the pointer something to hit and is what a Button
    // tints.
    template <class W>
    W& Widget(const std::string& name, Vector2 at, Vector2 size = {200, 100}) {
        GameObject& go = MakeRect(name, *canvas, size, at).gameObject();
        go.AddComponent<Image>();
        return *go.AddComponent<W>();
    }
    GameObject* canvas = nullptr;
};

TEST_F(WidgetsTest, ButtonClicksOnlyWhileInteractableAndShowsItsState) {
    Button& button = Widget<Button>("Buy", {0, 0});
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    Tap(540, 960);
    EXPECT_EQ(clicks, 1);
    auto shownTint = [&button] { return button.GetComponent<Image>()->tint; };
    // Held without a release, so the pressed colour can be seen between the two frames.
    Press(540, 960);
    EXPECT_EQ(shownTint(), button.colors.pressedColor);
    Release(540, 960);
    EXPECT_EQ(shownTint(), button.colors.normalColor);
    EXPECT_EQ(clicks, 2);
    button.interactable = false;
    // The tap's frames also let the tint catch up with interactable, so the disabled colour is
    // read after it.
    Tap(540, 960);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(shownTint(), button.colors.disabledColor);
    button.interactable = true;
    button.onClick.RemoveAllListeners();
    Tap(540, 960);
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, ToggleFlipsOnClickAndReportsTheNewValue) {
    Toggle& toggle = Widget<Toggle>("Sound", {0, 0});
    // The check mark covers the toggle's centre, so the tap lands on this child and the click has
    // to reach the Toggle on its parent.
    GameObject& check = MakeRect("Check", toggle.gameObject(), {40, 40}).gameObject();
    toggle.graphic = check.AddComponent<Image>();
    std::vector<bool> values;
    toggle.onValueChanged.AddListener([&values](const MethodArg& v) { values.push_back(std::get<bool>(v)); });
    Tap(540, 960);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(toggle.graphic->enabled());
    toggle.SetIsOn(true);
    // Changes the state silently; a report here would add a second false to the values below.
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetIsOn(false);  // no change, no report
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
}

TEST_F(WidgetsTest, GroupedTogglesAreExclusiveAndOneStaysOn) {
    ToggleGroup* group = canvas->AddComponent<ToggleGroup>();
    Toggle& a = Widget<Toggle>("A", {-300, 0});
    Toggle& b = Widget<Toggle>("B", {0, 0});
    // A new toggle is on. B goes off before it joins, so the group starts with A alone on, and the
    // silent call keeps this out of the recorded changes.
    b.SetIsOnWithoutNotify(false);
    a.group = b.group = group;
    std::vector<std::string> changes;
    for (Toggle* t : {&a, &b})
        t->onValueChanged.AddListener([&changes, t](const MethodArg& v) {
            changes.push_back(t->gameObject().name + (std::get<bool>(v) ? "+" : "-"));
        });
    Tap(540, 960);  // B on: A goes off first
    EXPECT_EQ(changes, (std::vector<std::string>{"A-", "B+"}));
    // With allowSwitchOff unset, a click on the one toggle that is on leaves it on.
    Tap(540, 960);  // B is the last one on
    EXPECT_TRUE(b.isOn());
    group->allowSwitchOff = true;
    Tap(540, 960);
    EXPECT_FALSE(b.isOn());
}

TEST_F(WidgetsTest, InputFieldTakesTypingWhileFocused) {
    InputField& field = Widget<InputField>("Feedback", {0, 0}, {600, 100});
    GameObject& label = MakeRect("Label", field.gameObject(), {600, 100}).gameObject();
    field.textComponent = label.AddComponent<Text>();
    // With the texts out of the raycast, a press over them lands on the field's own Image.
    field.textComponent->raycastTarget = false;
    GameObject& hint = MakeRect("Hint", field.gameObject(), {600, 100}).gameObject();
    field.placeholder = hint.AddComponent<Text>();
    field.placeholder->raycastTarget = false;
    // Counts characters, not bytes: "héllo" fits although it takes six bytes in UTF-8.
    field.characterLimit = 5;
    std::vector<std::string> values, ends;
    field.onValueChanged.AddListener([&values](const MethodArg& v) { values.push_back(std::get<std::string>(v)); });
    field.onEndEdit.AddListener([&ends](const MethodArg& v) { ends.push_back(std::get<std::string>(v)); });
    auto type = [&](InputEvent e) {
        pointer->next.push_back(std::move(e));
        Frame();
    };
    type(InputEvent::Typed("ab"));  // not focused yet
    EXPECT_EQ(field.text(), "");
    Tap(540, 960);
    EXPECT_TRUE(field.isFocused());
    type(InputEvent::Typed("héllo!"));  // cut at five characters
    type(InputEvent::Key(InputEvent::Kind::KeyDown, KeyCode::Backspace));
    EXPECT_EQ(field.text(), "héll");
    EXPECT_EQ(field.textComponent->text, "héll");
    EXPECT_FALSE(field.placeholder->enabled());
    Tap(100, 100);  // elsewhere: editing ends
    EXPECT_FALSE(field.isFocused());
    // The typing before focus reported nothing, and the cut text arrived as one change.
    EXPECT_EQ(values, (std::vector<std::string>{"héllo", "héll"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"héll"}));
    field.ActivateInputField();  // focused from code: pressing elsewhere still ends the edit
    Tap(100, 100);
    EXPECT_FALSE(field.isFocused());
    // The second edit changed no text, yet its end is still reported.
    EXPECT_EQ(ends.size(), 2u);
}

class ScrollGridTest : public WidgetsTest {
protected:
    // A 400 x 300 viewport whose content holds a grid of 3 columns of 100 x 100
    // cells, 10 px apart, growing downwards from the viewport's top edge.
    void SetUp() override {
        // Comes first because the viewport below is parented to the canvas it makes.
        WidgetsTest::SetUp();
        RectTransform& view = MakeRect("View", *canvas, {400, 300});
        view.gameObject().AddComponent<Image>();
        scroll = view.gameObject().AddComponent<ScrollRect>();
        scroll->horizontal = false;
        // Without inertia the content stops with the pointer, so the drag tests can expect exact
        // offsets.
        scroll->inertia = false;
        // The anchors stretch the content along the viewport's top edge and the pivot sits on that
        // edge, so added height goes downwards and anchoredPosition().y is the distance scrolled.
        content = &MakeRect("Content", view.gameObject(), {0, 0}, {}, {0, 1}, {1, 1}, {0.5f, 1});
        scroll->content = content;
        grid = content->gameObject().AddComponent<GridLayoutGroup>();
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 3;
        grid->spacing = {10, 10};
        grid->padding = {5, 5, 5, 5};
        content->gameObject().AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        // The 1 x 1 size is a placeholder that the grid replaces with its cell size.
        for (int i = 0; i < 10; ++i) cells.push_back(&MakeRect("Cell" + std::to_string(i), content->gameObject(), {1, 1}));
        // Runs the layout once, so the tests start with placed cells and a fitted content height.
        Frame();
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    GridLayoutGroup* grid = nullptr;
    std::vector<RectTransform*> cells;
};

TEST_F(ScrollGridTest, GridFillsRowsFromTheTopLeftAndTheContentGrowsToFit) {
    EXPECT_EQ(grid->CellCount().columns, 3);
    EXPECT_EQ(grid->CellCount().rows, 4);
    EXPECT_EQ(content->rect().height, 5 + 4 * 100 + 3 * 10 + 5);
    // Content top edge = viewport top = screen y 1110; its left edge at x 340.
    struct Expect {
        int cell;
        Vector2 centre;
    };
    // Columns and rows repeat every 110 px, the cell plus its spacing: cell 2 is two columns in,
    // 220, and cell 9 is three rows down, 330.
    const Expect expected[] = {{0, {340 + 5 + 50, 1110 - 5 - 50}},
                               {2, {340 + 5 + 220 + 50, 1110 - 55}},
                               {3, {395, 1110 - 5 - 110 - 50}},
                               {9, {395, 1110 - 5 - 330 - 50}}};
    for (const Expect& e : expected) ExpectNear(cells[size_t(e.cell)]->position(), Vector3(e.centre));
    // Nine cells remain, which fill three rows, and cell 2 moves into the second column.
    cells[1]->gameObject().SetActive(false);  // hidden cells leave no gap
    Frame();
    ExpectNear(cells[2]->position(), Vector3(340 + 5 + 110 + 50, 1110 - 55, 0));
    EXPECT_EQ(grid->CellCount().rows, 3);
}

TEST_F(ScrollGridTest, NormalisedPositionAndDragsStayWithinTheContent) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);  // showing the top
    scroll->SetVerticalNormalizedPosition(0.0f);
    Frame();
    // 440 - 300 = 140 px do not fit in the viewport; that is the whole scroll range.
    const float hidden = content->rect().height - 300;
    EXPECT_NEAR(content->anchoredPosition().y, hidden, 1e-3f);
    Press(540, 960);
    MoveTo(540, 600);  // drag the content down past its top: clamped at the top
    MoveTo(540, 400);
    Release(540, 400);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f);
    Press(540, 960);
    // The content follows the pointer from this point on, not from the press, so it moves 1060 -
    // 1000 = 60 and not 100.
    MoveTo(540, 1000);  // the drag starts here, past the threshold
    MoveTo(540, 1060);
    Release(540, 1060);
    EXPECT_NEAR(content->anchoredPosition().y, 60.0f, 1e-3f);
}

TEST_F(ScrollGridTest, AButtonInsideLosesItsClickWhenTheViewTakesTheDrag) {
    // Gives the pointer a target on the cell, so the press starts on the button and the scroll
    // view has to take the drag over from it.
    cells[4]->gameObject().AddComponent<Image>();
    int clicks = 0;
    cells[4]->gameObject().AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    const Vector3 at = cells[4]->position();
    Press(at.x, at.y);
    MoveTo(at.x, at.y + 20);
    MoveTo(at.x, at.y + 60);
    Release(at.x, at.y + 60);
    EXPECT_EQ(clicks, 0);
    // The drag began at +20 and ended at +60, so the content moved by 40.
    EXPECT_NEAR(content->anchoredPosition().y, 40.0f, 1e-3f);
    // Read again because the cell scrolled with the content; the tap then shows that the button
    // still works when nothing is dragged.
    const Vector3 moved = cells[4]->position();
    Tap(moved.x, moved.y);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform::test
