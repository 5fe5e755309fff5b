#pragma once
// Measures internet reachability with a real ping and answers through a callback:
// reachable when the ping answers within `timeOut` seconds with a round trip of at
// most 119 ms. The time-out counts real time, so a ping started while the game is
// frozen (time scale 0) still ends. The ping host is the setting
// "connectivity.pingHost". One single instance (`_instance`) serves the game.
#include "platform/core/RunLocal.h"
#include "platform/device/Network.h"
#include "platform/scene/MonoBehaviour.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

class CheckInternetPing : public platform::MonoBehaviour {
public:
    using Answer = std::function<void(bool reachable, std::shared_ptr<platform::Ping> ping)>;
    static constexpr int kMaxRoundTripMs = 119;
    static constexpr const char* kDefaultHost = "8.8.8.8";

    float timeOut = 1.0f;
    // Seconds the latest ping has waited.
    float tempTime = 0.0f;
    // A ping started by CheckInternetConnection is running.
    bool busy = false;

    static inline platform::RunLocal<platform::Ref<CheckInternetPing>> _instance;

    static std::string PingHost();

    void Awake() override;
    // Pings the ping host; ignored while an earlier such ping runs.
    void CheckInternetConnection(Answer callback);
    // Pings ip whatever else runs.
    void CheckPing(const std::string& ip, Answer callback);
    platform::Sequence StartPing(std::string ip, Answer callback);

private:
    void PingFinished(const std::shared_ptr<platform::Ping>& ping, bool timedOut, const Answer& callback);
};

}  // namespace game
