/*
 * Runs a cancellable wait and countdown that ends in an interstitial. StartShowingAd drops a
 * running sequence before it decides whether to start another, and showAd holds the handle that
 * StopCountdown and Counting rely on.
 */
#include "services/RepeatingIntersitial.h"

#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "services/AdmobManager.h"
#include "services/MaxManager.h"
#include "shell/Shown.h"
#include "shell/StoreKeys.h"

#include <exception>

namespace game {

void RepeatingIntersitial::Awake() { instance = this; }

void RepeatingIntersitial::OnDisable() {
    // A hidden object runs no sequences: the countdown is over.
    showAd = {};
    Show(AdCounter, false);
}

void RepeatingIntersitial::StopCountdown() {
    if (showAd) StopCoroutine(showAd);
    showAd = {};
}

void RepeatingIntersitial::StartShowingAd(bool status) {
    StopCountdown();
    // The old countdown is already stopped here, so a refusal leaves nothing running and just
    // hides the counter.
    if (!status || keys::Level.Get() < kMinLevel) {
        Show(AdCounter, false);
        return;
    }
    showAd = StartCoroutine(ShowAd());
}

void RepeatingIntersitial::ShowCount() {
    const std::string text = CountdownText(counter);
    if (AdCounterText) AdCounterText->text = text;
    platform::Log::Record("adCountdown", {{"text", text}});
}

platform::Sequence RepeatingIntersitial::ShowAd() {
    // With the defaults of 5 and 5 the ad comes ten seconds after the start: five with the counter
    // hidden, then one for each text from "AD In 5" to "AD In 1".
    co_await platform::WaitForSeconds{float(showCounterTime)};
    counter = kCountdownFrom;
    if (AdCounterText) AdCounterText->text = CountdownText(counter);
    Show(AdCounter, true);
    while (counter > 0) {
        ShowCount();
        co_await platform::WaitForSeconds{1.0f};
        --counter;
    }
    // Cleared before the ad call, so Counting is false from here on and a StartShowingAd made
    // during that call does not stop this sequence midway.
    showAd = {};
    platform::Log::Record("adCountdown", {{"text", "interstitial"}, {"placement", kPlacement}});
    // Read at the end, so a removal stored during the countdown still prevents the ad.
    if (keys::RemoveAds.Get() == 0) {
        if (adLocation == Adscaller_Corvane::AdLocation::AdmobInterstitial) ShowAdmobInterstitial();
        if (adLocation == Adscaller_Corvane::AdLocation::MaxInterstitial) ShowMaxInterstitial();
    }
    Show(AdCounter, false);
}

void RepeatingIntersitial::ShowMaxInterstitial() {
    // A standard exception ends here, so ShowAd still goes on to hide the counter.
    try {
        if (MaxManager::instance) MaxManager::instance->ShowInterstitialMax(kPlacement);
    } catch (const std::exception& e) {
        platform::Log::Dev(std::string("exception: ") + e.what());
    }
}

void RepeatingIntersitial::ShowAdmobInterstitial() {
    try {
        if (AdmobManager::instance) AdmobManager::instance->ShowInterstitialAdmob(kPlacement);
    } catch (const std::exception& e) {
        platform::Log::Dev(std::string("exception: ") + e.what());
    }
}

}  // namespace game
