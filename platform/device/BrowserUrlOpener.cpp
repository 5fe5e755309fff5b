/*
 * Hands web addresses to the desktop's xdg-open helper: Open filters the address, starts the
 * helper only if it passes, and records the outcome either way.
 */
#include "platform/device/BrowserUrlOpener.h"

#include "platform/core/Log.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <thread>

extern char** environ;

namespace platform {
namespace {

bool Spawn(const std::string& url) {
    // argv takes mutable char pointers, so both strings are copied into locals that outlive the
    // spawn call.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // True means only that the helper started; its exit status is not looked at.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    // Reap the helper when it exits so no zombie stays behind.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace

bool BrowserUrlOpener::IsWebAddress(std::string_view url) {
    bool web = url.starts_with("https://") || url.starts_with("http://");
    if (!web) return false;
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

void BrowserUrlOpener::Open(const std::string& url) {
    bool opened = IsWebAddress(url) && Spawn(url);
    if (!opened) Log::Dev(fmt::format("Not opening \"{}\": not a web address, or no browser", url));
    Log::Record("openUrl", {{"url", url}, {"opened", opened}});
}

}  // namespace platform
