/*
 * Holds one text with its expiry time; an expired text is kept but no longer returned.
 */
#include "platform/device/SimulatedToast.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

void SimulatedToast::Show(const std::string& text, ToastLength length) {
    double seconds = length == ToastLength::Short ? kShortSeconds : kLongSeconds;
    text_ = text;
    until_ = Time::unscaledTime + seconds;
    Log::Record("toast", {{"text", text}, {"seconds", seconds}});
}

std::optional<std::string> SimulatedToast::Current() const {
    // A short toast shown at 10.0 is gone from 12.0 on.
    if (Time::unscaledTime >= until_) return std::nullopt;
    return text_;
}

}  // namespace platform
