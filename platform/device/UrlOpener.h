#pragma once
#include <string>

namespace platform {

// Opens a web address (privacy policy, store page, feedback form) outside the game.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

}  // namespace platform
