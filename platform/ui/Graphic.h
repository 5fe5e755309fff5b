#pragma once
// Base of everything a canvas draws (images, texts): a colour, whether the
// pointer can hit it, and its material. It needs a RectTransform and takes one
// when its object has a plain Transform.
#include "platform/scene/Component.h"
#include "platform/math/Math.h"
#include "platform/ui/UiMaterial.h"

namespace platform {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color = Color::white;
    bool raycastTarget = true;
    UiMaterial material;
    // Set once a frame by the Selectable that shows its state on this graphic
    // (pressed, disabled); drawing multiplies it into `color`.
    Color tint = Color::white;

    // The material the drawing uses (a cut-out mask overrides it).
    virtual UiMaterial materialForRendering() const { return material; }
    RectTransform& rectTransform() const;
    // The nearest canvas above (or on) this element; null outside any canvas.
    Canvas* canvas() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Graphic() = default;  // only concrete graphics (Image, Text) are added to objects
};

}  // namespace platform
