#pragma once
#include "platform/device/UrlOpener.h"

namespace platform {

// Records the address (run-log kind "openUrl": "url", "opened" false) and opens
// nothing: the choice for headless runs and tests.
class LoggedUrlOpener : public UrlOpener {
public:
    void Open(const std::string& url) override;
};

}  // namespace platform
