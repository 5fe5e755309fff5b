/*
 * Turns the showing of a screen into an interstitial request. OnEnable calls AdsCall with the
 * stored placement, which goes either to the facade or to one fixed adapter; WaitToAdLoad is a
 * second way in that waits for a ping result before asking.
 */
#include "services/Adscaller_Corvane.h"

#include "platform/device/Device.h"
#include "services/AdmobManager.h"
#include "services/AdsManager.h"
#include "services/CheckInternetPing.h"
#include "services/MaxManager.h"
#include "shell/StoreKeys.h"

namespace game {

void Adscaller_Corvane::OnEnable() { AdsCall(); }

void Adscaller_Corvane::AdsCall() { AdsCall(placement); }

void Adscaller_Corvane::AdsCall(const std::string& placementAd) {
    if (!showFixedInterstitialType) {
        if (AdsManager::Instance) AdsManager::Instance->ShowInterstitial(placementAd);
        return;
    }
    ShowFixedInterstitial(adLocation, placementAd);
}

void Adscaller_Corvane::ShowFixedInterstitial(AdLocation location, const std::string& placement) {
    // This path skips the facade, so the purchase is checked before either adapter is reached; any
    // non-zero value blocks the ad.
    if (keys::RemoveAds.Get() != 0) return;
    if (location == AdLocation::AdmobInterstitial) {
        if (AdmobManager::instance) AdmobManager::instance->ShowInterstitialAdmob(placement);
    } else if (location == AdLocation::MaxInterstitial) {
        if (MaxManager::instance) MaxManager::instance->ShowInterstitialMax(placement);
    }
}

void Adscaller_Corvane::WaitToAdLoad() {
    if (platform::Device::network().InternetReachability() == platform::Reachability::NotReachable) return;
    if (!CheckInternetPing::_instance) return;
    // The ping answers through a callback, by which time this screen may be gone, so the lambda
    // holds a Ref and tests it instead of using a bare this.
    platform::Ref<Adscaller_Corvane> self = this;
    CheckInternetPing::_instance->CheckInternetConnection(
        [self](bool reachable, std::shared_ptr<platform::Ping> ping) {
            if (self) self->InternetResponce(reachable, ping);
        });
}

void Adscaller_Corvane::InternetResponce(bool Response, const std::shared_ptr<platform::Ping>&) {
    if (Response) {
        AdsCall();
        return;
    }
    if (AdsManager::Instance) AdsManager::Instance->ShowInterstitial(placement);
}

}  // namespace game
