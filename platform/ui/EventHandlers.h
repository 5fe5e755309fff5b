#pragma once
// What a component implements to receive pointer events from the EventSystem
// (alongside its component base: `class Drager : public MonoBehaviour, public
// IBeginDragHandler, ...`). Events go to the enabled components of the element
// that implements them, found from the element under the pointer upwards.
#include "platform/ui/PointerEventData.h"

namespace platform {

struct IEventSystemHandler {
    virtual ~IEventSystemHandler() = default;
};

struct IPointerDownHandler : virtual IEventSystemHandler {
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
struct IPointerUpHandler : virtual IEventSystemHandler {
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
struct IPointerClickHandler : virtual IEventSystemHandler {
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler {
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
struct IDragHandler : virtual IEventSystemHandler {
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
struct IEndDragHandler : virtual IEventSystemHandler {
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
// Selection follows presses: the pressed element that implements ISelectHandler
// becomes the selected one, the previous one is told it lost the selection.
struct ISelectHandler : virtual IEventSystemHandler {
    virtual void OnSelect(PointerEventData& eventData) = 0;
};
struct IDeselectHandler : virtual IEventSystemHandler {
    virtual void OnDeselect(PointerEventData& eventData) = 0;
};

}  // namespace platform
