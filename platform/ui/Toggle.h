#pragma once
// An on/off widget: a click flips `isOn` while it is interactable; every change
// invokes `onValueChanged` with the new value (the bool), and the check mark
// `graphic` is shown exactly while it is on.
#include "platform/scene/CallbackList.h"
#include "platform/ui/Selectable.h"

#include <vector>

namespace platform {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    CallbackList onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

    // Enabled toggles in the order they were enabled.
    static const std::vector<Toggle*>& allToggles();

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    // The change itself, without the group's rules.
    void Apply(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = true;
};

}  // namespace platform
