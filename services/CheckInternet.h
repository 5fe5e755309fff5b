#pragma once
// The connectivity watcher: a persistent service that checks the device's internet
// reachability a few seconds after start-up and then every 10 seconds (real time).
// Offline, it freezes the game (time scale 0), shows the no-internet panel and stops
// watching until the player presses Retry. When the internet is back the game goes on
// (time scale 1), unless a screen had paused it itself before (the pause panel): then it
// stays paused. A passing slow motion is not brought back. Each change is written to the run log
// (kind "connectivity": `event` offline, retry or online, with `realTime`).
#include "platform/core/RunLocal.h"
#include "platform/scene/MonoBehaviour.h"

namespace game {

enum class InternetConnection { Connected = 0, NotConnected = 1 };

class CheckInternet : public platform::MonoBehaviour {
public:
    static constexpr float kFirstEventDelay = 5.0f;
    static constexpr float kWatchInterval = 10.0f;
    static constexpr float kRetryDelay = 0.1f;

    platform::Ref<platform::GameObject> PanelToShow;
    InternetConnection CurrentConnection = InternetConnection::Connected;
    // Real-time seconds before the next check.
    float waitTime = 5.0f;
    bool retryClicked = false;
    // A check is pending (the watcher is watching).
    bool Running = false;

    static inline platform::RunLocal<platform::Ref<CheckInternet>> instance;

    static bool Reachable();

    void Awake() override;
    void Start() override;
    // Keeps the game frozen behind the panel whatever else set the time scale this frame
    // (a level reload sets it to 1).
    void LateUpdate() override;
    void FirstEvent();
    bool IsNetConnected() const { return CurrentConnection == InternetConnection::Connected; }
    platform::Sequence CheckInternetConnection();
    // The no-internet panel's retry button.
    void Retry();
    // The game is frozen behind the no-internet panel.
    bool Frozen() const { return frozeGame_; }

private:
    void GoOffline();
    void Unfreeze();

    bool frozeGame_ = false;
    // A screen had paused the game itself (time scale 0) before the freeze.
    bool pausedBefore_ = false;
};

}  // namespace game
