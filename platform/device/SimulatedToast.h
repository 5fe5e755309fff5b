#pragma once
#include "platform/device/Toast.h"

#include <string>

namespace platform {

// Toasts drawn by our own window: each is a run-log record (kind "toast": "text",
// "seconds") and stays current for its duration of real time (unscaled, so a paused
// game still lets it fade). A new toast replaces the one on screen.
class SimulatedToast : public Toast {
public:
    static constexpr double kShortSeconds = 2.0;
    static constexpr double kLongSeconds = 3.5;

    void Show(const std::string& text, ToastLength length = ToastLength::Short) override;
    std::optional<std::string> Current() const override;

private:
    std::string text_;
    double until_ = 0.0;
};

}  // namespace platform
