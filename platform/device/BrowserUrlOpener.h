#pragma once
#include "platform/device/UrlOpener.h"

#include <string_view>

namespace platform {

// Opens the desktop browser with xdg-open. The address goes to the program as one
// argument (posix_spawn, no shell), and only http/https addresses without spaces or
// control characters are passed on, so a setting cannot smuggle in a local file,
// another scheme or an option. Every call is recorded (run-log kind "openUrl":
// "url", "opened").
class BrowserUrlOpener : public UrlOpener {
public:
    void Open(const std::string& url) override;
    static bool IsWebAddress(std::string_view url);
};

}  // namespace platform
