#pragma once
// Base of the widgets the player presses (buttons, toggles, input fields): the
// `interactable` switch, the pressed state, and the colour tint it shows on
// its target graphic (its own graphic unless set; written once a frame after
// LateUpdate). A non-interactable widget, or one under a non-interactable
// canvas group, ignores the pointer, which then reaches whatever lies below it.
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/EventHandlers.h"

#include <vector>

namespace platform {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white;
    Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
};

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    // Its own switch and every canvas group above it allow interaction.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    Color CurrentTint() const;
    // Makes this the EventSystem's selected element.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows every enabled widget's state on its target graphic.
    static void ApplyTints();

private:
    bool pressed_ = false;
};

}  // namespace platform
