#pragma once
// The free-spin countdown of the fortune wheel. The wait starts when a free spin is
// taken: the stamp is kept in "TIMER_KEY" (the device's date-time text) at once, so
// neither a claim nor a restart makes the free spin come back early. With no stamp
// (a new player) or one that does not read as a date-time, the free spin is due now.
// While counting it shows "Next Free Spin: h:mm:ss" and holds the spin button; when
// the wait is over it frees the button and switches itself off. Time is the game's
// date-time source (platform DateTime), never read around it.
#include "platform/core/RunLocal.h"
#include "platform/device/DateTime.h"
#include "platform/math/Math.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Text.h"

namespace game {

class TimerForSpin : public platform::MonoBehaviour {
public:
    static inline platform::RunLocal<platform::TimeSpan> nextFreeTurn{platform::TimeSpan(0, 1, 0)};

    platform::Ref<platform::Text> timerText;
    platform::Vector3 time;  // hours, minutes, seconds of the wait
    platform::TimeSpan remainingTime;
    platform::DateTime timeStamp;

    void OnEnable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void ResetTime();
    void ActivateFreeSpin();
    // A free spin is taken now: the next wait starts.
    void StampNow();
    bool FreeSpinDue() const { return remainingTime.TotalMinutes() <= 0.0; }
    // "Next Free Spin: 0:04:59".
    static std::string CountdownText(platform::TimeSpan left);
};

}  // namespace game
