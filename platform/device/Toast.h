#pragma once
#include <optional>
#include <string>

namespace platform {

// The platform's two toast durations.
enum class ToastLength { Short, Long };

// Native toast text: a short message shown over the game for a moment.
class Toast {
public:
    virtual ~Toast() = default;
    virtual void Show(const std::string& text, ToastLength length = ToastLength::Short) = 0;
    // The text on screen now, if any (the window draws it).
    virtual std::optional<std::string> Current() const = 0;
};

}  // namespace platform
