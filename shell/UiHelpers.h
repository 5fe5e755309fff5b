#pragma once
// Small helpers the screens use beside their tweens: placing an element over a
// target (ScreenToCameraPos), lifting a renderer or canvas to a sorting order
// (SetSortOrder), relaying presses on an element (UIPointerEvents) and an image that
// cuts a hole where a mask lies over it (CutOutMaskUI).
#include "platform/scene/CallbackList.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"

namespace game {

// When shown: moves its object to the target's world X and Y, keeping its own Z.
class ScreenToCameraPos : public platform::MonoBehaviour {
public:
    platform::Ref<platform::Transform> target;

    void OnEnable() override;
};

// On its first frame: the sorting order of its renderer (or, on a UI element, of its
// canvas) becomes `layerID`.
class SetSortOrder : public platform::MonoBehaviour {
public:
    int layerID = 8;

    void Start() override;
};

// Pointer down sets IsPressing and calls onPointerDown; pointer up clears it and calls onPointerUp.
class UIPointerEvents : public platform::MonoBehaviour,
                        public platform::IPointerDownHandler,
                        public platform::IPointerUpHandler {
public:
    bool m_isPressing = false;
    platform::CallbackList onPointerDown;
    platform::CallbackList onPointerUp;

    bool IsPressing() const { return m_isPressing; }
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
};

// Drawn with the stencil test "not equal": inside a mask only where the mask is not.
class CutOutMaskUI : public platform::Image {
public:
    platform::UiMaterial materialForRendering() const override;
};

}  // namespace game
