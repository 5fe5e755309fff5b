#pragma once
// A pressable widget: a click (pointer down and up on it, without dragging
// away) invokes `onClick` while it is interactable.
#include "platform/scene/CallbackList.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
public:
    CallbackList onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace platform
