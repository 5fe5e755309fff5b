// The gates of every ad format on each SDK: with every gate open the ad shows; closing
// any one gate (after the SDKs have started and loaded) keeps it off.
#include "GameServicesFixture.h"

#include "shell/StoreKeys.h"

#include <functional>

using namespace game;
using platform::ProgressStore;
using platform::Services;
using platform::Settings;

namespace {

// Tests each ad format as a table: one action that shows the ad, and a list of gates that must
// each be able to stop it alone. ExpectGates runs the table, starting both SDKs afresh for every
// row, closing at most one gate and counting the matching show records. The actions call the SDK
// adapters directly and not the facade, so the tables also record where the two adapters differ in
// what they check. The last test turns this round and closes several gates at once to show that
// rewarded videos ignore them.
struct Gate {
    std::string name;
    std::function<void(AdsRig&)> close;
};

// What a table shows and how the ad is recognised in the SDK's records.
struct Target {
    std::function<void(AdsRig&)> show;
    std::string sdk;
    // Full-screen formats are recorded as "show" and the banner kinds as "showBanner"; a wrong
    // name here would count nothing, which only the run with all gates open would reveal.
    std::string event;
    std::string format;
};

class AdGatesTest : public GameServicesFixture {
protected:
    // Both SDKs started with every remote switch on; every format loaded; level and
    // pacing open (level 3, timer at the frequency); no hand-over between the SDKs.
    AdsRig Started() {
        // The switches are set before the SDKs are created and the 1.5 seconds of loading, so a
        // gate closed later acts on ads that are already there.
        AdsManager::RemoteConfigFetched = true;
        AdsManager::canShowInterstitial = AdsManager::canShowMrec = true;
        AdsManager::canShowCollapsible = AdsManager::canShowAppOpen = true;
        keys::Level.Set(3);
        AdsRig rig = AdsRig::Create();
        Run(1.5f);
        rig.ads->Adfrequancy = 10.0f;
        rig.ads->AdfrequancyTimer = 10.0f;
        rig.ads->interstitialAdPriority = AdPriority::AdmobAds;  // the mediation SDK keeps its requests
        rig.ads->appOpenAdPriority = AdPriority::AdmobAds;
        return rig;
    }

    // Shows once with every gate open, then once per closed gate, each in a fresh world.
    void ExpectGates(const Target& target, const std::vector<Gate>& gates,
                     std::function<void(AdsRig&)> prepare = [](AdsRig&) {}) {
        // Pass 0 closes nothing and expects one show; pass i closes gates[i - 1] and expects none.
        // Seven gates therefore take eight worlds. Without pass 0, an ad that never shows at all
        // would pass every other row.
        for (size_t i = 0; i <= gates.size(); ++i) {
            FreshWorld();
            AdsRig rig = Started();
            // Runs in the open pass too, and before the gate closes, so a gate may override what
            // it set.
            prepare(rig);
            if (i > 0) gates[i - 1].close(rig);
            // Taken after the start and the gate, so that only what the show call itself causes is
            // counted.
            int before = AdEvents(target.sdk, target.event, target.format);
            target.show(rig);
            Frames(1);
            EXPECT_EQ(AdEvents(target.sdk, target.event, target.format) - before, i == 0 ? 1 : 0)
                << target.sdk << " " << target.format << ": " << (i == 0 ? "all gates open" : gates[i - 1].name);
        }
    }
};

void RemoveAds(AdsRig&) { keys::RemoveAds.Set(1); }
void NoRemoteConfig(AdsRig&) { AdsManager::RemoteConfigFetched = false; }
// Only the flag is cleared; the SDK has really started and holds its ads, so it is the flag check
// alone that must stop the show.
void MediationNotStarted(AdsRig&) { AdsManager::MaxInitialized = false; }
void FirstNotStarted(AdsRig&) { AdsManager::AdmobInitialized = false; }
// One below the limit: AdsFacadeTest expects 2500 to count as enough memory.
void LowMemory(AdsRig&) { Settings::Set("device.memoryMB", 2499); }
// Started leaves the level at 3, which is open, so 2 is the nearest closed value.
void LevelTooLow(AdsRig&) { keys::Level.Set(2); }
// Half a second short of the frequency of 10 set in Started.
void TooSoon(AdsRig& rig) { rig.ads->AdfrequancyTimer = 9.5f; }
void NoToggle(AdsRig&) { AdsManager::toggle = false; }
// Takes the accessor and not the SDK itself, so the service is looked up when the gate closes, in
// the world of that pass, and not when the table is built. Destroying the unit discards the loaded
// ad and leaves the switches open.
std::function<void(AdsRig&)> Unloaded(platform::AdSdk& (*sdk)(), std::string unit) {
    return [sdk, unit](AdsRig&) { sdk().Destroy(unit); };
}

TEST_F(AdGatesTest, Interstitial) {
    // This table has a memory gate and no RemoveAds gate; the first SDK's table below has it the
    // other way round. Moving a check from one adapter to the other must change both tables.
    ExpectGates({[](AdsRig& r) { r.max->ShowInterstitialMax("gate"); }, "mediation", "show", "interstitial"},
                {{"remote config", NoRemoteConfig},
                 {"SDK started", MediationNotStarted},
                 {"remote switch", [](AdsRig&) { AdsManager::canShowInterstitial = false; }},
                 {"memory", LowMemory},
                 {"level", LevelTooLow},
                 {"timer", TooSoon},
                 {"ready", Unloaded(&Services::mediationAds, "mediation-interstitial")}});
    // The last argument reverses the priority chosen in Started, so that a request the first SDK
    // turns down stays there, as the other setting does for the mediation SDK.
    ExpectGates({[](AdsRig& r) { r.admob->ShowInterstitialAdmob("gate"); }, "first", "show", "interstitial"},
                {{"RemoveAds", RemoveAds},
                 {"remote config", NoRemoteConfig},
                 {"SDK started", FirstNotStarted},
                 {"remote switch", [](AdsRig&) { AdsManager::canShowInterstitial = false; }},
                 {"level", LevelTooLow},
                 {"timer", TooSoon},
                 {"loaded", Unloaded(&Services::firstAds, "first-interstitial")}},
                [](AdsRig& r) { r.ads->interstitialAdPriority = AdPriority::MaxAds; });
}

TEST_F(AdGatesTest, Banner) {
    // Started does not touch canShowBanner, so the pass with all gates open relies on banners
    // being allowed in a fresh world.
    ExpectGates({[](AdsRig& r) { r.max->ShowBannerMax(); }, "mediation", "showBanner", "banner"},
                {{"remote config", NoRemoteConfig},
                 {"SDK started", MediationNotStarted},
                 {"switch", [](AdsRig&) { AdsManager::canShowBanner = false; }}});
    ExpectGates({[](AdsRig& r) { r.admob->ShowBannerAdmob(); }, "first", "showBanner", "banner"},
                {{"RemoveAds", RemoveAds},
                 {"remote config", NoRemoteConfig},
                 {"SDK started", FirstNotStarted},
                 {"switch", [](AdsRig&) { AdsManager::canShowBanner = false; }}});
}

TEST_F(AdGatesTest, Mrec) {
    ExpectGates({[](AdsRig& r) { r.max->ShowMREC(); }, "mediation", "showBanner", "mrec"},
                {{"remote config", NoRemoteConfig},
                 {"SDK started", MediationNotStarted},
                 {"remote switch", [](AdsRig&) { AdsManager::canShowMrec = false; }}});
    // A banner kind lives in a view, so its counterpart to an unloaded ad is a destroyed view.
    ExpectGates({[](AdsRig& r) { r.admob->ShowRectangleBannerAdmob(); }, "first", "showBanner", "mrec"},
                {{"RemoveAds", RemoveAds},
                 {"remote config", NoRemoteConfig},
                 {"SDK started", FirstNotStarted},
                 {"remote switch", [](AdsRig&) { AdsManager::canShowMrec = false; }},
                 {"view", [](AdsRig& r) { r.admob->DestroyRectangleBannerAdmob(); }}});
}

TEST_F(AdGatesTest, CollapsibleBanner) {
    ExpectGates({[](AdsRig& r) { r.admob->ShowCollapsibleBannerAdmob(); }, "first", "showBanner", "collapsibleBanner"},
                {{"RemoveAds", RemoveAds},
                 {"remote config", NoRemoteConfig},
                 {"SDK started", FirstNotStarted},
                 {"remote switch", [](AdsRig&) { AdsManager::canShowCollapsible = false; }}});
}

TEST_F(AdGatesTest, AppOpen) {
    // The toggle gate is the short pause after an app-open request, closed here by hand;
    // AdsFacadeTest covers how it reopens.
    ExpectGates({[](AdsRig& r) { r.max->ShowAppOpenAdMax(); }, "mediation", "show", "appOpen"},
                {{"remote config", NoRemoteConfig},
                 {"SDK started", MediationNotStarted},
                 {"remote switch", [](AdsRig&) { AdsManager::canShowAppOpen = false; }},
                 {"RemoveAds", RemoveAds},
                 {"toggle", NoToggle},
                 {"ready", Unloaded(&Services::mediationAds, "mediation-appOpen")}});
    ExpectGates({[](AdsRig& r) { r.admob->ShowAppOpenAdAdmob(); }, "first", "show", "appOpen"},
                {{"RemoveAds", RemoveAds},
                 {"excluded brand",
                  [](AdsRig& r) {
                      // The model changes after the SDKs have started, so the device check has to
                      // be run again for the change to count.
                      Settings::Set("device.model", "HONOR X8");
                      r.admob->CheckHuwaieDevice();
                  }},
                 {"remote config", NoRemoteConfig},
                 {"SDK started", FirstNotStarted},
                 {"remote switch", [](AdsRig&) { AdsManager::canShowAppOpen = false; }},
                 {"toggle", NoToggle},
                 {"loaded", Unloaded(&Services::firstAds, "first-appOpen")},
                 {"4 hours old",
                  [](AdsRig&) { platform::DateTime::SetClockOverride(platform::DateTime::UtcNow().AddHours(4.0)); }}},
                [](AdsRig& r) { r.ads->appOpenAdPriority = AdPriority::MaxAds; });
}

// The gate functions are called directly here and closed together. The SDK-started flags and the
// loaded ads are left alone, so the result says nothing about those two.
TEST_F(AdGatesTest, RewardedVideosIgnoreLevelTimerRemoveAdsAndRemoteSwitches) {
    for (const char* sdk : {"first", "mediation"}) {
        FreshWorld();
        AdsRig rig = Started();
        RemoveAds(rig);
        LevelTooLow(rig);
        TooSoon(rig);
        NoRemoteConfig(rig);
        AdsManager::canShowInterstitial = AdsManager::canShowAppOpen = false;
        if (std::string(sdk) == "first")
            rig.admob->ShowRewardedAdmob("gate");
        else
            rig.max->ShowRewardedAdMax("gate");
        Frames(1);
        EXPECT_EQ(AdEvents(sdk, "show", "rewarded"), 1) << sdk;
    }
}

}  // namespace
