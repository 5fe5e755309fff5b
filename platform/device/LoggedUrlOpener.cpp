/*
 * Writes the same record fields as the browser opener, without launching anything.
 */
#include "platform/device/LoggedUrlOpener.h"

#include "platform/core/Log.h"

namespace platform {

void LoggedUrlOpener::Open(const std::string& url) {
    Log::Record("openUrl", {{"url", url}, {"opened", false}});
}

}  // namespace platform
