#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <vector>

namespace platform {

void ToggleGroup::NotifyToggleOn(const Toggle& on) {
    // Copy: listeners may enable or disable toggles while we go.
    const std::vector<Toggle*> toggles = Toggle::allToggles();
    for (Toggle* t : toggles)
        if (t != &on && t->group.get() == this && t->isOn()) t->Apply(false, true);
}

}  // namespace platform
