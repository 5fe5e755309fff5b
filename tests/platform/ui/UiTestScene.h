#pragma once
// A fresh engine with input and the UI installed, a pointer the test drives
// frame by frame, builders for small canvases, and a component that records
// the pointer events it receives.
#include "platform/camera/Screen.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/scene/Engine.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Objects.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::test {

inline std::vector<std::string>& EventLog() {
    static std::vector<std::string> log;
    return log;
}

// Logs "Name.Down", "Name.Up", "Name.Click", "Name.BeginDrag", "Name.Drag", "Name.EndDrag".
class PointerLog : public MonoBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }

private:
    void Note(const char* what) { EventLog().push_back(gameObject().name + "." + what); }
};

// A limb handle as the game drags it: the handle follows the pointer with the
// offset it had when the drag began, and its local position is clamped inside
// its panel (both children of one parent): x within +-horizontalArea, y within
// the panel's anchored y +- verticalArea.
class PanelHandle : public MonoBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> panalArea;
    bool isDragging = false;
    Vector2 offset, localArea;
    float offYLimit = 0, horizontalArea = 0, verticalArea = 0;

    void OnEnable() override { GetBounds(); }
    void GetBounds() {
        if (!panalArea) return;
        const Rect own = RectTransform::Require(gameObject()).rect();
        offYLimit = panalArea->anchoredPosition().y;
        horizontalArea = (panalArea->rect().width - own.width) * 0.5f;
        verticalArea = (panalArea->rect().height - own.height) * 0.5f;
    }
    void OnBeginDrag(PointerEventData& e) override {
        isDragging = true;
        offset = Vector2(transform().position()) - e.position;
    }
    void OnDrag(PointerEventData& e) override {
        if (!isDragging) return;
        transform().SetPosition(Vector3(e.position + offset));
        const Vector3 local = transform().localPosition();
        localArea = Vector2(Mathf::Clamp(local.x, -horizontalArea, horizontalArea),
                            Mathf::Clamp(local.y, offYLimit - verticalArea, offYLimit + verticalArea));
        transform().SetLocalPosition(Vector3(localArea));
    }
    void OnEndDrag(PointerEventData&) override { isDragging = false; }
};

// Feeds the events a test queues to Input at the next frame.
class TestPointer : public InputSource {
public:
    std::vector<InputEvent> next;
    void Poll(double, std::vector<InputEvent>& events) override {
        events.insert(events.end(), next.begin(), next.end());
        next.clear();
    }
};

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        static bool registered = [] {
            RegisterSceneTypes(Registry());
            RegisterInputTypes(Registry());
            RegisterUITypes(Registry());
            return true;
        }();
        (void)registered;
        Screen::Reset();
        Input::Reset();
        auto source = std::make_unique<TestPointer>();
        pointer = source.get();
        Input::SetSource(std::move(source));
        InstallInput(engine);
        InstallUI(engine);
        EventLog().clear();
    }
    ~UiTest() override {
        Input::Reset();
        Screen::Reset();
    }

    // One frame with a pointer event first.
    void Press(float x, float y) { Step(InputEvent::Kind::PointerDown, x, y); }
    void MoveTo(float x, float y) { Step(InputEvent::Kind::PointerMove, x, y); }
    void Release(float x, float y) { Step(InputEvent::Kind::PointerUp, x, y); }
    void Tap(float x, float y) {
        Press(x, y);
        Release(x, y);
    }
    void Frame() { engine.Step(1.0f / 60.0f); }

    // A screen-space canvas scaled from the 1080 x 1920 reference, with an EventSystem.
    GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        if (!EventSystem::current()) GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* go = GameObject::Create(name);
        RectTransform::Require(*go);
        go->AddComponent<CanvasScaler>();
        go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return go;
    }

    // An element under parent; anchors default to the parent's centre.
    static RectTransform& MakeRect(const std::string& name, GameObject& parent, Vector2 size, Vector2 anchoredPosition = {},
                                   Vector2 anchorMin = {0.5f, 0.5f}, Vector2 anchorMax = {0.5f, 0.5f},
                                   Vector2 pivot = {0.5f, 0.5f}) {
        GameObject* go = GameObject::Create(name, &parent.transform());
        RectTransform& rt = RectTransform::Require(*go);
        rt.SetAnchorMin(anchorMin);
        rt.SetAnchorMax(anchorMax);
        rt.SetPivot(pivot);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(anchoredPosition);
        return rt;
    }

    // A raycast-target image with a PointerLog.
    static GameObject& MakeTarget(const std::string& name, GameObject& parent, Vector2 size, Vector2 at = {}) {
        GameObject& go = MakeRect(name, parent, size, at).gameObject();
        go.AddComponent<Image>();
        go.AddComponent<PointerLog>();
        return go;
    }

    Engine engine;
    TestPointer* pointer = nullptr;

private:
    void Step(InputEvent::Kind kind, float x, float y) {
        pointer->next.push_back(InputEvent::Pointer(kind, {x, y}));
        Frame();
    }
};

inline void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace platform::test
