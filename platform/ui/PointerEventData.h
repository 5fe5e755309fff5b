#pragma once
// The primary pointer as the EventSystem hands it to event handlers. Positions
// are screen pixels (origin bottom-left).
#include "platform/math/Math.h"
#include "platform/scene/GameObject.h"

namespace platform {

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector2 screenPosition;
    bool isValid() const { return bool(gameObject); }
};

struct PointerEventData {
    Vector2 position;
    Vector2 delta;          // motion since the last frame
    Vector2 pressPosition;  // where the pointer went down
    InputButton button = InputButton::Left;
    Ref<GameObject> pointerPress;     // the element that took the press (down handler or click handler)
    Ref<GameObject> rawPointerPress;  // the element hit when the pointer went down
    Ref<GameObject> pointerDrag;      // the element being dragged (drags stay with it)
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
    double clickTime = 0.0;  // real time of the last press

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace platform
