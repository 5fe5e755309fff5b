/*
 * Holds the one set of service objects the game talks to, together with the clock and ad overlay
 * they share. An accessor builds a simulator the first time its slot is found empty, and the Use
 * functions put another implementation in the slot instead. Once InstallServices has added its
 * hook, each frame advances the clock and then the overlay. Reset empties the slots at the start
 * of a run, so the next access builds afresh.
 */
#include "platform/services/Services.h"

#include "platform/core/RunLocal.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/services/ServiceClock.h"
#include "platform/services/AdSdkSimulator.h"
#include "platform/services/AttributionSimulator.h"
#include "platform/services/ConsentSimulator.h"
#include "platform/services/CustomEventsSimulator.h"
#include "platform/services/EventAnalyticsSimulator.h"
#include "platform/services/GameAnalyticsSimulator.h"
#include "platform/services/RemoteConfigSimulator.h"
#include "platform/services/StoreReviewSimulator.h"

namespace platform {
namespace {

// Members are destroyed in reverse order, so the clock and the overlay, which simulators are
// handed by reference, must stay above the service slots.
struct ServiceSet {
    // Declared first so it outlives the services that schedule work on it.
    ServiceClock clock;
    AdOverlay overlay;
    std::unique_ptr<AdSdk> firstAds;
    std::unique_ptr<AdSdk> mediationAds;
    std::unique_ptr<ConsentService> consent;
    std::unique_ptr<EventAnalytics> eventAnalytics;
    std::unique_ptr<GameAnalytics> gameAnalytics;
    std::unique_ptr<CustomEvents> customEvents;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<StoreReview> storeReview;
};

ServiceSet& Current() {
    // Built on the first call, so it is ready even when code running during static initialization
    // asks for it. It never moves, which keeps the clock and overlay references held by simulators
    // valid.
    static ServiceSet services;
    return services;
}

// Make runs only when the slot is empty, so a service installed through Use before the first
// access means its simulator is never built.
template <class Service, class Make>
Service& Lazy(std::unique_ptr<Service>& slot, Make make) {
    if (!slot) slot = make();
    return *slot;
}

// The two ad simulators run the same class and differ in their name and format set;
// CollapsibleBanner appears only in this one.
const std::set<AdFormat> kFirstSdkFormats = {AdFormat::Banner,       AdFormat::CollapsibleBanner,
                                             AdFormat::MRec,         AdFormat::Interstitial,
                                             AdFormat::Rewarded,     AdFormat::AppOpen};
const std::set<AdFormat> kMediationSdkFormats = {AdFormat::Banner, AdFormat::MRec, AdFormat::Interstitial,
                                                 AdFormat::Rewarded, AdFormat::AppOpen};

// Each run starts with fresh simulators.
RunResetHook resetServices{&Services::Reset};

}  // namespace

AdSdk& Services::firstAds() {
    auto& s = Current();
    // Both ad simulators get the same overlay and clock, so their ads share one screen state and
    // one timeline.
    return Lazy(s.firstAds, [&s] {
        return std::make_unique<AdSdkSimulator>(kFirstAdSdk, kFirstSdkFormats, s.clock, s.overlay);
    });
}

AdSdk& Services::mediationAds() {
    auto& s = Current();
    return Lazy(s.mediationAds, [&s] {
        return std::make_unique<AdSdkSimulator>(kMediationAdSdk, kMediationSdkFormats, s.clock, s.overlay);
    });
}

ConsentService& Services::consent() {
    auto& s = Current();
    return Lazy(s.consent, [&s] { return std::make_unique<ConsentSimulator>(s.clock); });
}

EventAnalytics& Services::eventAnalytics() {
    auto& s = Current();
    return Lazy(s.eventAnalytics, [&s] { return std::make_unique<EventAnalyticsSimulator>(s.clock); });
}

GameAnalytics& Services::gameAnalytics() {
    // This simulator takes no clock, and neither do those for custom events and attribution, so
    // Services::Update doesn't drive them.
    return Lazy(Current().gameAnalytics, [] { return std::make_unique<GameAnalyticsSimulator>(); });
}

CustomEvents& Services::customEvents() {
    return Lazy(Current().customEvents, [] { return std::make_unique<CustomEventsSimulator>(); });
}

Attribution& Services::attribution() {
    return Lazy(Current().attribution, [] { return std::make_unique<AttributionSimulator>(); });
}

RemoteConfig& Services::remoteConfig() {
    auto& s = Current();
    return Lazy(s.remoteConfig, [&s] { return std::make_unique<RemoteConfigSimulator>(s.clock); });
}

StoreReview& Services::storeReview() {
    auto& s = Current();
    return Lazy(s.storeReview, [&s] { return std::make_unique<StoreReviewSimulator>(s.clock); });
}

AdOverlay& Services::adOverlay() { return Current().overlay; }

// Installing a service destroys the one in the slot, so a reference taken earlier from the
// accessor must not be used afterwards. An empty pointer clears the slot, and the next access
// builds the simulator again.
void Services::UseFirstAds(std::unique_ptr<AdSdk> sdk) { Current().firstAds = std::move(sdk); }
void Services::UseMediationAds(std::unique_ptr<AdSdk> sdk) { Current().mediationAds = std::move(sdk); }
void Services::Use(std::unique_ptr<ConsentService> consent) { Current().consent = std::move(consent); }
void Services::Use(std::unique_ptr<EventAnalytics> analytics) { Current().eventAnalytics = std::move(analytics); }
void Services::Use(std::unique_ptr<GameAnalytics> analytics) { Current().gameAnalytics = std::move(analytics); }
void Services::Use(std::unique_ptr<CustomEvents> analytics) { Current().customEvents = std::move(analytics); }
void Services::Use(std::unique_ptr<Attribution> attribution) { Current().attribution = std::move(attribution); }
void Services::Use(std::unique_ptr<RemoteConfig> config) { Current().remoteConfig = std::move(config); }
void Services::Use(std::unique_ptr<StoreReview> review) { Current().storeReview = std::move(review); }

void Services::Update(double unscaledDeltaSeconds) {
    auto& s = Current();
    // The clock goes first, so the overlay counts down from the state left by work that fell due
    // this frame.
    s.clock.Update(unscaledDeltaSeconds);
    s.overlay.Update(unscaledDeltaSeconds);
}

void Services::Reset() {
    auto& s = Current();
    // Services go before the overlay and the clock, so both still exist in full while the
    // simulators are destroyed. Clearing the clock last also drops work that was queued during the
    // teardown.
    s.firstAds.reset();
    s.mediationAds.reset();
    s.consent.reset();
    s.eventAnalytics.reset();
    s.gameAnalytics.reset();
    s.customEvents.reset();
    s.attribution.reset();
    s.remoteConfig.reset();
    s.storeReview.reset();
    s.overlay.Reset();
    s.clock.Clear();
}

void InstallServices(Engine& engine) {
    // The delta is read inside the hook, so each frame passes its own value and not the one at
    // installation.
    engine.AddPhaseHook(Phase::Input, -1000, [] { Services::Update(Time::unscaledDeltaTime); });
}

}  // namespace platform
