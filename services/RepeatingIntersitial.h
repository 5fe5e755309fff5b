#pragma once
// The timed interstitial of an action point: when the player stays idle there, it
// waits `showCounterTime` seconds, counts down on screen ("AD In 5" ... "AD In 1", a
// second each, game time) and then shows an interstitial with placement "timedInter"
// through the SDK `adLocation` names, unless the player acts first (StartShowingAd
// false: any drag or limb move). At most one countdown runs; each step is written to
// the run log (kind "adCountdown", `text`).
#include "platform/core/RunLocal.h"
#include "platform/scene/MonoBehaviour.h"
#include "services/Adscaller_Corvane.h"

#include <string>
#include <vector>

namespace platform {
class Text;
}

namespace game {

class RepeatingIntersitial : public platform::MonoBehaviour {
public:
    static constexpr int kCountdownFrom = 5;
    static constexpr int kMinLevel = 5;  // stored "Level" from which the countdown runs
    static constexpr const char* kPlacement = "timedInter";

    // Written by the action trigger from its inactivity time; not read.
    int RepeatInterstitialTime = 0;
    int showCounterTime = 5;
    Adscaller_Corvane::AdLocation adLocation = Adscaller_Corvane::AdLocation::MaxInterstitial;
    platform::Ref<platform::GameObject> AdCounter;
    platform::Ref<platform::Text> AdCounterText;
    std::vector<platform::Ref<platform::GameObject>> adTexts;
    platform::Coroutine showAd;
    int counter = 0;

    static inline platform::RunLocal<platform::Ref<RepeatingIntersitial>> instance;

    static std::string CountdownText(int seconds) { return "AD In " + std::to_string(seconds); }

    void Awake() override;
    void OnDisable() override;
    // true: the player reached an idle action point; false: the player acted.
    void StartShowingAd(bool status);
    platform::Sequence ShowAd();
    void ShowMaxInterstitial();
    void ShowAdmobInterstitial();
    // A countdown (or its wait) is running.
    bool Counting() const { return bool(showAd); }

private:
    void ShowCount();
    void StopCountdown();
};

}  // namespace game
