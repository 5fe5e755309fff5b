/*
 * Watches reachability with a sequence that starts its own successor after each good check. A
 * failed check freezes the game and ends the chain, and Retry begins it again. Running tells Retry
 * whether a check is pending, while frozeGame_ decides whether LateUpdate holds the time scale at
 * 0 and whether there is a freeze to undo.
 */
#include "services/CheckInternet.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/scene/Objects.h"
#include "shell/Shown.h"

namespace game {

namespace {

// The game's clock stands still while the game is frozen: the record carries real time too.
void Report(const char* event) {
    platform::Log::Record("connectivity", {{"event", event}, {"realTime", platform::Time::unscaledTime}});
}

}  // namespace

bool CheckInternet::Reachable() {
    return platform::Device::network().InternetReachability() != platform::Reachability::NotReachable;
}

void CheckInternet::Awake() {
    if (!instance) instance = this;
    platform::DontDestroyOnLoad(&gameObject());
}

void CheckInternet::Start() {
    platform::Time::timeScale = 1.0f;
    StartCoroutine(CheckInternetConnection());
    Invoke("FirstEvent", kFirstEventDelay);
}

void CheckInternet::LateUpdate() {
    if (frozeGame_) platform::Time::timeScale = 0.0f;
}

void CheckInternet::FirstEvent() {
    CurrentConnection = Reachable() ? InternetConnection::Connected : InternetConnection::NotConnected;
}

platform::Sequence CheckInternet::CheckInternetConnection() {
    Running = true;
    // Must be a real-time wait: after Retry the game may still be frozen, and scaled time would
    // not advance.
    co_await platform::WaitForSecondsRealtime{waitTime};
    if (!Reachable()) {
        GoOffline();
        co_return;
    }
    Show(PanelToShow, false);
    Running = true;
    waitTime = kWatchInterval;
    if (CurrentConnection == InternetConnection::NotConnected) {
        CurrentConnection = InternetConnection::Connected;
        retryClicked = false;
    }
    Unfreeze();
    StartCoroutine(CheckInternetConnection());
}

void CheckInternet::GoOffline() {
    // Only the first failure samples the time scale. After a failed retry it may be 0 from the
    // freeze itself, which would be mistaken for a screen's own pause.
    if (!frozeGame_) {
        pausedBefore_ = platform::Time::timeScale == 0.0f;
        frozeGame_ = true;
        Report("offline");
    }
    platform::Time::timeScale = 0.0f;
    Show(PanelToShow, true);
    Running = false;
    CurrentConnection = InternetConnection::NotConnected;
    retryClicked = false;
}

void CheckInternet::Unfreeze() {
    // Each good check calls this, so without a freeze the time scale must stay untouched.
    if (!frozeGame_) return;
    frozeGame_ = false;
    platform::Time::timeScale = pausedBefore_ ? 0.0f : 1.0f;
    Report("online");
}

void CheckInternet::Retry() {
    if (auto* sound = GetComponent<platform::AudioSource>()) sound->Play();
    if (Running) return;
    Report("retry");
    retryClicked = true;
    waitTime = kRetryDelay;
    StartCoroutine(CheckInternetConnection());
    // Resumes the game at once; the panel goes when the check started above succeeds.
    if (Reachable()) Unfreeze();
}

}  // namespace game
