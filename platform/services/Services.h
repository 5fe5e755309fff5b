#pragma once
#include "platform/services/AdOverlay.h"
#include "platform/services/AdSdk.h"
#include "platform/services/Attribution.h"
#include "platform/services/ConsentService.h"
#include "platform/services/CustomEvents.h"
#include "platform/services/EventAnalytics.h"
#include "platform/services/GameAnalytics.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/StoreReview.h"

#include <memory>

namespace platform {

class Engine;

// Where the game reaches the outside services. Each is built on first use (the
// simulators, configured by settings) and can be replaced with Use...() (tests,
// other backends). The first ad SDK serves all six ad formats, the mediation SDK
// all but the collapsible banner. Main thread only.
class Services {
public:
    static constexpr const char* kFirstAdSdk = "first";
    static constexpr const char* kMediationAdSdk = "mediation";

    static AdSdk& firstAds();
    static AdSdk& mediationAds();
    static ConsentService& consent();
    static EventAnalytics& eventAnalytics();
    static GameAnalytics& gameAnalytics();
    static CustomEvents& customEvents();
    static Attribution& attribution();
    static RemoteConfig& remoteConfig();
    static StoreReview& storeReview();
    static AdOverlay& adOverlay();

    static void UseFirstAds(std::unique_ptr<AdSdk> sdk);
    static void UseMediationAds(std::unique_ptr<AdSdk> sdk);
    static void Use(std::unique_ptr<ConsentService> consent);
    static void Use(std::unique_ptr<EventAnalytics> analytics);
    static void Use(std::unique_ptr<GameAnalytics> analytics);
    static void Use(std::unique_ptr<CustomEvents> analytics);
    static void Use(std::unique_ptr<Attribution> attribution);
    static void Use(std::unique_ptr<RemoteConfig> config);
    static void Use(std::unique_ptr<StoreReview> review);

    // One frame of the services: simulated latencies fall due, the ad overlay counts down.
    static void Update(double unscaledDeltaSeconds);
    // Forgets every service, the pending latencies and the overlay.
    static void Reset();
};

// Adds the services' frame step to the engine: first in the input phase, with the
// frame's real time, so what falls due reaches the game through the main-thread
// queue at the start of the next frame.
void InstallServices(Engine& engine);

}  // namespace platform
