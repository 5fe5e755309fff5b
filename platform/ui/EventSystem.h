#pragma once
// Turns the primary pointer into UI events, once a frame right after input is
// sampled. A press hit-tests the pointer against the UI (UiDrawList: topmost
// interactable raycast target wins) and sends pointer-down to the first element
// from the hit upwards that handles it. Moving `pixelDragThreshold` pixels
// from the press starts a drag of the first element upwards that handles drags;
// the drag stays with it until release (begin-drag, drag on every move,
// end-drag). On release the pressed element gets pointer-up, and a click when
// the pointer is still over it and no other element took the drag.
// The current EventSystem is the first enabled one; a scene without one gets
// no UI pointer events.
#include "platform/scene/Component.h"
#include "platform/ui/EventHandlers.h"

#include <vector>

namespace platform {

class EventSystem : public Behaviour {
public:
    int pixelDragThreshold = 10;

    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the previous element and selects this one (or none).
    void SetSelectedGameObject(GameObject* object);
    // True when the pointer is over an element it can hit.
    bool IsPointerOverGameObject() const;
    // The element under a screen point (see UiDrawList::RaycastTop).
    GameObject* RaycastTop(const Vector2& screen) const;
    const PointerEventData& pointer() const { return pointer_; }

    // One frame of pointer handling (the UI's input hook calls it).
    void Process();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Press();
    void Release();
    static void LogPointer(const char* event, GameObject& element);
    void Drag();

    PointerEventData pointer_;
    Ref<GameObject> selected_;
};

}  // namespace platform
