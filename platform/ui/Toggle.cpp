/*
 * Keeps a toggle's state, its check mark and its group in step. Clicks and both public setters
 * pass through Set, which applies the group's rules; Apply goes round them so that ToggleGroup can
 * switch a toggle off directly. Enabled toggles sit in one static list, which the group searches
 * for its members.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

namespace platform {

namespace {
std::vector<Toggle*>& Live() {
    static std::vector<Toggle*> toggles;
    return toggles;
}
}  // namespace

const std::vector<Toggle*>& Toggle::allToggles() { return Live(); }

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group.get();
    const bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    if (grouped && !on && !g->allowSwitchOff) return;  // one of the group stays on
    // Silent, so that the other toggles' listeners run before this one's own.
    Apply(on, false);
    if (grouped && on) g->NotifyToggleOn(*this);  // the others switch off first
    if (notify) onValueChanged.Invoke(MethodArg(isOn_));
}

void Toggle::Apply(bool on, bool notify) {
    isOn_ = on;
    ShowGraphic();
    if (notify) onValueChanged.Invoke(MethodArg(isOn_));
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    Live().push_back(this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

}  // namespace platform
