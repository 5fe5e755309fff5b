#pragma once
// A screen that opens with an interstitial: whenever its object is shown it asks for
// one with its placement, through the ads facade (which picks the SDK) or, with
// `showFixedInterstitialType`, through the SDK `adLocation` names. Every gate (remote
// switch, minimum level, frequency timer, no ads bought) stays with the adapters.
#include "platform/device/Network.h"
#include "platform/scene/MonoBehaviour.h"

#include <memory>
#include <string>

namespace game {

class Adscaller_Corvane : public platform::MonoBehaviour {
public:
    enum class AdLocation { MaxInterstitial = 0, AdmobInterstitial = 1 };

    std::string placement;
    bool showFixedInterstitialType = false;
    AdLocation adLocation = AdLocation::MaxInterstitial;

    void OnEnable() override;
    void AdsCall();
    void AdsCall(const std::string& placementAd);
    // Pings first when the device reports a connection, then asks (InternetResponce).
    void WaitToAdLoad();
    void InternetResponce(bool Response, const std::shared_ptr<platform::Ping>& ping);

    // The fixed SDK's interstitial (nothing once ads are bought).
    static void ShowFixedInterstitial(AdLocation location, const std::string& placement);
};

}  // namespace game
