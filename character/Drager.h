#pragma once
// A limb handle on the gameplay canvas. The player moves it either by dragging the
// handle itself (the drag notifications) or by dragging anywhere on the screen
// (`DragMe`, called by the limb target every frame); either way the handle stays
// inside its panel and its screen point is projected into the world, where the limb
// target it drags follows (the limb reaches for it as far as it can; the handle's band
// shows the limb). Where the panel's edge holds the handle back, the finger's hold on
// it moves along, so the finger's way back moves the handle at once.
#include "character/IKType.h"
#include "platform/math/Math.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace game {

class Drager : public platform::MonoBehaviour,
               public platform::IBeginDragHandler,
               public platform::IDragHandler,
               public platform::IEndDragHandler {
public:
    IKType iKType = IKType::spine;
    platform::Ref<platform::RectTransform> rectTransform;
    platform::Vector2 offset;
    bool isDragging = false;
    bool drag = false;
    platform::Ref<platform::GameObject> ObjectToDrag;
    float DragOffset = 0.0f;
    float ikWeight = 0.0f;
    platform::Ref<platform::RectTransform> panalArea;
    float offYLimit = 0.0f;
    float horizontalArea = 0.0f;
    float verticalArea = 0.0f;
    platform::Vector2 localArea;
    bool invertAxis = false;
    platform::Vector2 distance;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Movement bounds from the panel; taken only when the handle is enabled.
    void GetBounds();

    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;

    // The drag-anywhere gesture at pointer (x, y): the first call of a gesture anchors
    // it, later calls move the handle by the finger's motion since then.
    void DragMe(float x, float y, platform::Ref<platform::RectTransform> dummy);

private:
    // The player takes this limb: its effector weight rises to `ikWeight`.
    void TakeLimb();
    // Clamps the handle's local position to the panel and projects it into the world;
    // true when the panel's edge held it short of `local`.
    bool PlaceHandle(platform::Vector2 local, float yCentre);
    // Moves the limb target to the handle's screen point at the `DragOffset` depth.
    void MoveTarget();
};

}  // namespace game
