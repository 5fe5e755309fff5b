/*
 * Follows the left mouse button through press, drag and release and calls the matching handlers on
 * UI objects. Process runs first in a frame: it updates the pointer, then hands over to Press,
 * Drag or Release, which share their state in pointer_. Press picks the targets, Drag may take the
 * click away from the pressed element, and Release sends the final events and clears the targets.
 * Handlers get pointer_ by reference, so what they change is seen by the steps that follow.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiDrawList.h"

#include <algorithm>

namespace platform {

namespace {

std::vector<EventSystem*>& Live() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// The handler interfaces are not bases of Component, so finding one takes a dynamic_cast across
// the object's other bases.
template <class I>
bool Handles(const GameObject& object) {
    for (const auto& c : object.components())
        if (!c->destroyed() && c->isActiveAndEnabled() && dynamic_cast<const I*>(c.get())) return true;
    return false;
}

// The first object from `object` upwards with an enabled component that handles I.
template <class I>
GameObject* FindHandler(GameObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (Handles<I>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Calls the handler on every enabled component of the object that implements it.
template <class I>
void Execute(GameObject* object, void (I::*handler)(PointerEventData&), PointerEventData& data) {
    if (!object || object->destroyed()) return;
    // Indexing with a fresh size each pass stays valid if the component list grows and
    // reallocates; a component added by a handler is reached in the same pass.
    for (size_t i = 0; i < object->components().size(); ++i) {  // handlers may add components
        Component* c = object->components()[i].get();
        if (c->destroyed() || !c->isActiveAndEnabled()) continue;
        if (I* h = dynamic_cast<I*>(c)) (h->*handler)(data);
    }
}

}  // namespace

// When the front system is disabled, the next one in the list becomes current.
EventSystem* EventSystem::current() { return Live().empty() ? nullptr : Live().front(); }

void EventSystem::OnEnable() { Live().push_back(this); }

void EventSystem::OnDisable() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// The draw list is rebuilt on each call, so the hit reflects the UI as it is now, at the cost of a
// full build.
GameObject* EventSystem::RaycastTop(const Vector2& screen) const {
    UiDrawList& list = UiDrawList::Shared();
    list.Build();
    return list.RaycastTop(screen);
}

bool EventSystem::IsPointerOverGameObject() const {
    return RaycastTop(Vector2(Input::mousePosition())) != nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* previous = selected_.get();
    if (previous == object) return;
    // Stored before the callbacks, so a handler that asks for the selection sees the new one, and
    // selecting the same object again from a handler returns at once.
    selected_ = object;
    Execute(previous, &IDeselectHandler::OnDeselect, pointer_);
    Execute(object, &ISelectHandler::OnSelect, pointer_);
}

void EventSystem::Process() {
    const Vector2 position(Input::mousePosition());
    // Taken before the old position is overwritten.
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    if (Input::GetMouseButtonDown(0)) Press();
    // Tested apart from the press, so a button that goes down and up within one frame still gets
    // both Press and Release.
    if (Input::GetMouseButtonUp(0))
        Release();
    else if (Input::GetMouseButton(0))
        Drag();
}

void EventSystem::Press() {
    PointerEventData& p = pointer_;
    p.button = InputButton::Left;
    p.eligibleForClick = true;
    p.dragging = false;
    // The move that brought the pointer here happened before the press and must not count as
    // dragging.
    p.delta = Vector2::zero;
    p.pressPosition = p.position;
    p.clickTime = Time::unscaledTime;
    GameObject* hit = RaycastTop(p.position);
    p.pointerCurrentRaycast = p.pointerPressRaycast = RaycastResult{hit, p.position};
    // A press on empty space, or on an element with no select handler above it, passes null and
    // clears the selection.
    SetSelectedGameObject(FindHandler<ISelectHandler>(hit));
    GameObject* pressed = FindHandler<IPointerDownHandler>(hit);
    // An element that handles clicks but not pointer-down is still remembered as pressed, so that
    // Release can click it.
    if (pressed)
        Execute(pressed, &IPointerDownHandler::OnPointerDown, p);
    else
        pressed = FindHandler<IPointerClickHandler>(hit);
    p.pointerPress = pressed;
    p.rawPointerPress = hit;
    p.pointerDrag = FindHandler<IDragHandler>(hit);
}

void EventSystem::Drag() {
    PointerEventData& p = pointer_;
    GameObject* dragged = p.pointerDrag.get();
    if (!dragged) return;
    const float threshold = float(pixelDragThreshold);
    // Compares squares to avoid a root: with threshold 10, a move of (6, 8) gives 100 and starts
    // the drag.
    if (!p.dragging && (p.position - p.pressPosition).sqrMagnitude() >= threshold * threshold) {
        p.dragging = true;
        Execute(dragged, &IBeginDragHandler::OnBeginDrag, p);
    }
    if (!p.dragging || !p.IsPointerMoving()) return;
    // An element that is both pressed and dragged skips this and stays eligible for a click. Once
    // the press is cleared, later passes find a null target and Execute does nothing.
    if (p.pointerPress.get() != dragged) {
        // Another element takes the drag: the press ends without a click.
        Execute(p.pointerPress.get(), &IPointerUpHandler::OnPointerUp, p);
        p.eligibleForClick = false;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
    }
    // Read again because the handlers called above may have changed the drag target.
    Execute(p.pointerDrag.get(), &IDragHandler::OnDrag, p);
}

// Development aid (setting "ui.logEvents"): clicks and drag ends in the run log, with
// the element's screen position.
void EventSystem::LogPointer(const char* event, GameObject& element) {
    if (!Settings::Get<bool>("ui.logEvents", false)) return;
    Vector3 at = element.transform().position();
    Log::Record("ui", {{"event", event}, {"object", element.name}, {"x", at.x}, {"y", at.y}});
}

void EventSystem::Release() {
    PointerEventData& p = pointer_;
    Execute(p.pointerPress.get(), &IPointerUpHandler::OnPointerUp, p);
    // Hit-tested after pointer-up, so anything that handler moved or hid is taken into account.
    GameObject* hit = RaycastTop(p.position);
    p.pointerCurrentRaycast = RaycastResult{hit, p.position};
    GameObject* pressed = p.pointerPress.get();
    // Searching upwards from the hit lets a release over a child count for its pressed parent. If
    // the pressed element handles only pointer-down, the search ends at another object or at none,
    // and no click is sent.
    if (pressed && p.eligibleForClick && pressed == FindHandler<IPointerClickHandler>(hit)) {
        Execute(pressed, &IPointerClickHandler::OnPointerClick, p);
        // The click handler may have destroyed the element, so it is checked again before its
        // position is read.
        if (pressed && !pressed->destroyed()) LogPointer("click", *pressed);
    }
    if (p.dragging) {
        Execute(p.pointerDrag.get(), &IEndDragHandler::OnEndDrag, p);
        if (GameObject* dragged = p.pointerDrag.get()) LogPointer("endDrag", *dragged);
    }
    // Cleared after the callbacks, so end-drag handlers still see the drag's state.
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    p.pointerDrag = nullptr;
    p.dragging = false;
    p.eligibleForClick = false;
}

}  // namespace platform
