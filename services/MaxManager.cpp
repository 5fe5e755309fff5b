/*
 * Runs the mediation SDK's interstitial, rewarded, banner, MREC and app-open ads. Awake reads the
 * ad units and subscribes to the SDK's events; InitializeMaxAds then starts the SDK, whose
 * completion callback makes the first loads. Full-screen ads are loaded ahead and loaded again
 * from their events, so a show call only has to ask whether one is ready. If none is, it may hand
 * the request to admobManager, depending on the priorities in AdsManager. An earned reward crosses
 * from the SDK's thread to Update through giveReward.
 */
#include "services/MaxManager.h"

#include "shell/StoreKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/device/ProgressStore.h"
#include "services/AdReports.h"
#include "services/AdmobManager.h"
#include "services/AdsManager.h"
#include "services/AnalyticsLabels.h"
#include "services/AnalyticsManager.h"
#include "services/Data_Corvane.h"

#include <fmt/format.h>

#include <cmath>

namespace game {
namespace {

using platform::AdError;
using platform::AdFormat;
using platform::AdInfo;
using platform::AdPosition;
using platform::Log;

// MaxInitialized is set before the SDK has finished starting, so true here does not mean that an
// ad is loaded; the show methods of full-screen ads still ask IsReady.
bool SdkOpen() { return AdsManager::RemoteConfigFetched && AdsManager::MaxInitialized; }

AdPosition PositionOf(BannerPositionMax position) {
    switch (position) {
        case BannerPositionMax::TopCenter: return AdPosition::TopCenter;
        case BannerPositionMax::TopLeft: return AdPosition::TopLeft;
        case BannerPositionMax::TopRight: return AdPosition::TopRight;
        case BannerPositionMax::Centered: return AdPosition::Center;
        case BannerPositionMax::CenterLeft: return AdPosition::CenterLeft;
        case BannerPositionMax::CenterRight: return AdPosition::CenterRight;
        case BannerPositionMax::BottomCenter: return AdPosition::BottomCenter;
        case BannerPositionMax::BottomLeft: return AdPosition::BottomLeft;
        case BannerPositionMax::BottomRight: return AdPosition::BottomRight;
    }
    // Reached only by a value outside the enumerators, for example a bad number in saved scene
    // data.
    return AdPosition::BottomCenter;
}

// 2, 4, 8, ... seconds after the first, second, third ... consecutive failure.
float RetryDelay(int attempt) { return float(std::ldexp(1.0, attempt)); }

// Calls the revenue report of the current AnalyticsManager, if there is one.
template <class Report>
auto RevenueTo(Report report) {
    // The manager is looked up at each payment, not at subscription, so one created or replaced
    // later still gets the report. The second argument goes unused because AdInfo already holds
    // the revenue.
    return [report](const AdInfo& info, const platform::AdValue&) {
        if (AnalyticsManager::instance) (AnalyticsManager::instance.get()->*report)(info.unitId, info);
    };
}

}  // namespace

void MaxManager::Awake() {
    instance = this;
    ReadSettings();
    AttachHandlers();
}

// The handlers hold a bare this, so they must be gone before the object is. Each event of each
// format is cleared, even those without a handler today, so a handler added with this as its owner
// needs no change here.
void MaxManager::OnDestroy() {
    for (AdFormat format :
         {AdFormat::Banner, AdFormat::MRec, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
        platform::AdEvents& events = Sdk().events(format);
        events.loaded.RemoveOwner(this);
        events.loadFailed.RemoveOwner(this);
        events.shown.RemoveOwner(this);
        events.displayFailed.RemoveOwner(this);
        events.clicked.RemoveOwner(this);
        events.closed.RemoveOwner(this);
        events.rewardEarned.RemoveOwner(this);
        events.paid.RemoveOwner(this);
    }
}

void MaxManager::ReadSettings() {
    auto read = [](const std::string& key, std::string& value) {
        // The member's present value is the fallback, so a missing setting leaves the ad unit as
        // it was.
        value = platform::Settings::GetString("ads.mediation." + key, value);
    };
    read("sdkKey", MaxSdkKey);
    read("units.interstitial", MaxInterstitialID);
    read("units.rewarded", MaxRewardedID);
    read("units.banner", BannerAdUnitId);
    read("units.mrec", MRecAdUnitId);
    read("units.appOpen", AppOpenAdUnitId);
}

// ---- start ----

void MaxManager::InitializeMaxAds() {
    if (!AdsManager::RemoteConfigFetched || AdsManager::MaxInitialized || AdsManager::LessMemory()) return;
    // Set before the call, not in its callback: a second request made while the SDK is still
    // starting is then turned away above.
    AdsManager::MaxInitialized = true;
    // The SDK may answer after this object is destroyed; the Ref is tested for that.
    platform::Ref<MaxManager> self = this;
    Sdk().Initialize(MaxSdkKey, [self] {
        if (self) self->OnSdkInitialized();
    });
}

void MaxManager::OnSdkInitialized() {
    Log::Dev("Mediation ad SDK initialization complete.");
    // Rewarded and app-open ads are loaded whatever the switches say. For app-open ads the switch
    // is tested when one is to be shown.
    InitializeRewardedAds();
    if (AdsManager::canShowInterstitial) InitializeInterstitialAds();
    if (AdsManager::canShowBanner) InitializeBannerAds();
    if (AdsManager::canShowMrec) InitializeMRecAds();
    InitializeAppOpen();
}

// ---- interstitial ----

void MaxManager::InitializeInterstitialAds() { LoadInterstitial(); }

void MaxManager::LoadInterstitial() { Sdk().Load(AdFormat::Interstitial, MaxInterstitialID); }

bool MaxManager::IsMaxInterstitialAvailable() const { return Sdk().IsReady(MaxInterstitialID); }

void MaxManager::OnInterstitialLoadedEvent(const AdInfo&) {
    Log::Dev("Interstitial loaded");
    // A good load ends the row of failures, so the next failure waits 2 seconds again.
    interstitialRetryAttempt = 0;
}

void MaxManager::OnInterstitialFailedEvent(const std::string& adUnitId, int errorCode) {
    Log::Dev(adUnitId + "InterstitialAdUnitId");
    Log::Dev(fmt::format("Interstitial failed to load with error code: {}", errorCode));
    ++interstitialRetryAttempt;
    // The counter is raised first, so the first failure waits 2 seconds, the third 8 and the tenth
    // 1024. The method is found by its name, so renaming it means changing this string as well.
    Invoke("LoadInterstitial", RetryDelay(interstitialRetryAttempt));
}

void MaxManager::InterstitialFailedToDisplayEvent(int errorCode) {
    Log::Dev(fmt::format("Interstitial failed to display with error code: {}", errorCode));
    // The failed ad is replaced at once: the growing delay applies to failed loads only.
    LoadInterstitial();
}

void MaxManager::OnInterstitialDismissedEvent() {
    Log::Dev("Interstitial dismissed");
    LoadInterstitial();
}

void MaxManager::OnInterstitialAdHiddenEvent(const AdInfo&) {
    // Restarts the interval at closing. ShowInterstitialMax has already zeroed the timer, but the
    // time spent watching the ad should not count toward the next one.
    if (adsManager) adsManager->AdfrequancyTimer = 0.0f;
    Log::Dev("Interstitial loaded");
}

void MaxManager::ShowInterstitialMax(const std::string& placement) {
    // A refusal by this or the next two checks ends the request; it is not passed on to the other
    // SDK.
    if (!SdkOpen() || !AdsManager::canShowInterstitial || AdsManager::LessMemory() || !adsManager) return;
    if (AdsManager::CurrentLevel() < adsManager->MinLevelForAds) return;
    // The timer must have reached the interval: with Adfrequancy at 36, a timer of 35.9 refuses
    // and 36 passes.
    if (adsManager->AdfrequancyTimer < adsManager->Adfrequancy) return;
    if (IsMaxInterstitialAvailable()) {
        adsManager->AdfrequancyTimer = 0.0f;
        // Raised before Show so that it already holds when the ad takes the screen.
        AdsManager::doNotShowAppOpen = true;
        Sdk().Show(MaxInterstitialID, placement);
        AdReports::InterstitialShown(AnalyticsLabels::MediationNetwork(), placement);
        return;
    }
    // The other SDK is asked only when this one is the first choice. With any other priority the
    // request ends without an ad.
    if (adsManager->interstitialAdPriority == AdPriority::MaxAds && admobManager)
        admobManager->ShowInterstitialAdmob(placement);
}

// ---- rewarded video ----

void MaxManager::InitializeRewardedAds() {
    // Memory is asked about for this first load only; reloads from the events go straight to
    // LoadRewardedAd.
    if (!AdsManager::LessMemory()) LoadRewardedAd();
}

void MaxManager::LoadRewardedAd() { Sdk().Load(AdFormat::Rewarded, MaxRewardedID); }

void MaxManager::ShowRewardedAdMax(const std::string& placement) {
    // Kept because the reward is reported later, from Update, where the placement is no longer at
    // hand. The interstitial's level and interval checks have no counterpart in this method.
    placementReward = placement;
    if (Sdk().IsReady(MaxRewardedID)) {
        AdsManager::doNotShowAppOpen = true;
        Sdk().Show(MaxRewardedID, placement);
        return;
    }
    if (adsManager && adsManager->rewardedAdPriority == AdPriority::MaxAds && admobManager)
        admobManager->ShowRewardedAdmob(placement);
}

void MaxManager::Update() {
    // Reads and clears the flag in one atomic step. With a separate read and write, a reward
    // signalled by the SDK's thread in between would be lost.
    if (!giveReward.exchange(false)) return;
    // Runs here, on the game's own frame step, because paying touches game state and shows a
    // toast, which the SDK's thread must not do.
    Data_Corvane::GiveReward();
    AdReports::RewardPaid(AnalyticsLabels::MediationNetwork(), placementReward);
}

// ---- banner ----

void MaxManager::InitializeBannerAds() {
    if (AdsManager::LessMemory()) return;
    AdsManager::bannerMaxShowing = false;
    useBannerPositionMax = PositionOf(bannerPositionMax);
    // The view's background is transparent: the simulated view draws only the ad.
    banner_.Create(BannerAdUnitId, {platform::AdSize::Banner(), useBannerPositionMax});
    banner_.Load();
}

void MaxManager::OnBannerAdLoadedEvent(const std::string& adUnitId) {
    // Only a first-choice banner takes over the screen place. It then hides the other SDK's banner
    // so that the two do not overlap; otherwise the loaded banner changes nothing here.
    if (!adsManager || adsManager->bannerAdPriority != AdPriority::MaxAds) return;
    AdsManager::bannerMaxShowing = true;
    Log::Dev("Banner ad loaded " + adUnitId);
    if (admobManager) admobManager->HideBannerAdmob();
}

void MaxManager::ShowBannerMax() {
    if (!SdkOpen() || !AdsManager::canShowBanner) return;
    AdsManager::bannerShowing = true;
    banner_.Show();
}

// Has none of the checks of ShowBannerMax: a banner must be removable even after its switch has
// gone off.
void MaxManager::HideBannerMax() {
    AdsManager::bannerShowing = false;
    banner_.Hide();
}

void MaxManager::DestroyBannerMax() {
    AdsManager::bannerShowing = false;
    banner_.Destroy();
}

void MaxManager::ToggleBannerVisibility() {
    if (isBannerShowing)
        banner_.Hide();
    else
        banner_.Show();
    isBannerShowing = !isBannerShowing;
}

// ---- MREC ----

void MaxManager::InitializeMRecAds() {
    if (AdsManager::LessMemory()) return;
    useMrecBannerPositionMax = PositionOf(mRecBannerPositionMax);
    mrec_.Create(MRecAdUnitId, {platform::AdSize::MediumRectangle(), useMrecBannerPositionMax});
    mrec_.Load();
}

void MaxManager::ShowMREC() {
    if (!SdkOpen() || !AdsManager::canShowMrec) return;
    AdsManager::mrecBannerShowing = true;
    mrec_.Show();
}

// Unconditional like HideBannerMax, so a view already on screen can still be taken down.
void MaxManager::HideMREC() {
    AdsManager::mrecBannerShowing = false;
    mrec_.Hide();
}

void MaxManager::DestroyMREC() {
    AdsManager::mrecBannerShowing = false;
    mrec_.Destroy();
}

void MaxManager::ToggleMRecVisibility() {
    if (isMRecShowing)
        mrec_.Hide();
    else
        mrec_.Show();
    isMRecShowing = !isMRecShowing;
}

// ---- app-open ad ----

void MaxManager::InitializeAppOpen() {
    if (!AdsManager::LessMemory()) LoadAppOpen();
}

void MaxManager::LoadAppOpen() { Sdk().Load(AdFormat::AppOpen, AppOpenAdUnitId); }

void MaxManager::ShowAppOpenAdMax() {
    // toggle is false for kAppOpenGuardSeconds after an app-open ad, which keeps a second one from
    // following at once.
    if (!SdkOpen() || !AdsManager::canShowAppOpen || !AdsManager::toggle) return;
    // Read from the store at each call, so a purchase made during the run takes effect on the next
    // request.
    if (keys::RemoveAds.Get() == 1) return;
    if (Sdk().IsReady(AppOpenAdUnitId)) {
        Sdk().Show(AppOpenAdUnitId);
        AdsManager::toggle = false;
        // AppOpenToggle lifts the guard. Without this call toggle would stay false and this method
        // would show no further ad.
        Invoke("AppOpenToggle", kAppOpenGuardSeconds);
        return;
    }
    if (adsManager && adsManager->appOpenAdPriority == AdPriority::MaxAds && admobManager)
        admobManager->ShowAppOpenAdAdmob();
}

void MaxManager::AppOpenToggle() { AdsManager::toggle = true; }

void MaxManager::OnAppOpenDisplayEvent() {
    // The banners are hidden while the ad covers the game; OnAppOpenDismissedEvent is the
    // counterpart that brings them back.
    if (adsManager) adsManager->HideBannersForAppOpen();
    LoadAppOpen();
}

void MaxManager::OnAppOpenDismissedEvent() {
    if (adsManager) adsManager->ShowBannersAfterAppOpen();
    // Asks again although the display event already did, which gives a load that failed in the
    // meantime another chance.
    LoadAppOpen();
}

// ---- SDK callbacks ----

void MaxManager::AttachHandlers() {
    AttachInterstitialHandlers();
    AttachRewardedHandlers();
    AttachBannerHandlers();
    AttachAppOpenHandlers();
}

void MaxManager::AttachInterstitialHandlers() {
    platform::AdEvents& events = Sdk().events(AdFormat::Interstitial);
    events.loaded.Add([this](const AdInfo& info) { OnInterstitialLoadedEvent(info); }, this);
    events.loadFailed.Add(
        [this](const AdInfo& info, const AdError& e) { OnInterstitialFailedEvent(info.unitId, e.code); }, this);
    events.displayFailed.Add([this](const AdInfo&, const AdError& e) { InterstitialFailedToDisplayEvent(e.code); },
                             this);
    // Closing has two independent handlers, one to load the next ad and one to restart the
    // interval, so their order does not matter.
    events.closed.Add([this](const AdInfo&) { OnInterstitialDismissedEvent(); }, this);
    events.closed.Add([this](const AdInfo& info) { OnInterstitialAdHiddenEvent(info); }, this);
    events.paid.Add(RevenueTo(&AnalyticsManager::Revenue_ReportMaxInterstitial), this);
}

void MaxManager::AttachRewardedHandlers() {
    platform::AdEvents& events = Sdk().events(AdFormat::Rewarded);
    events.loaded.Add([this](const AdInfo&) {
        Log::Dev("Rewarded ad loaded");
        IsRewardedLoaded = true;
        rewardedRetryAttempt = 0;
    }, this);
    // Same growing delay as for interstitials, but with its own counter, so failures of one format
    // do not slow the other.
    events.loadFailed.Add([this](const AdInfo&, const AdError& e) {
        Log::Dev(fmt::format("Rewarded ad failed to load with error code: {}", e.code));
        ++rewardedRetryAttempt;
        IsRewardedLoaded = false;
        Invoke("LoadRewardedAd", RetryDelay(rewardedRetryAttempt));
    }, this);
    events.displayFailed.Add([this](const AdInfo&, const AdError& e) {
        Log::Dev(fmt::format("Rewarded ad failed to display with error code: {}", e.code));
        LoadRewardedAd();
    }, this);
    // Captures nothing, yet still names this as owner so that OnDestroy can remove it.
    events.shown.Add([](const AdInfo&) { Log::Dev("Rewarded ad displayed"); }, this);
    events.clicked.Add([](const AdInfo&) { Log::Dev("Rewarded ad clicked"); }, this);
    events.closed.Add([this](const AdInfo&) {
        Log::Dev("Rewarded ad dismissed");
        LoadRewardedAd();
    }, this);
    // Raised on the SDK's own thread: only the flag is set here.
    events.rewardEarned.Add([this](const AdInfo&, const platform::AdReward&) { giveReward = true; }, this);
    events.paid.Add(RevenueTo(&AnalyticsManager::Revenue_ReportMaxRewarded), this);
}

void MaxManager::AttachBannerHandlers() {
    Sdk().events(AdFormat::Banner).loaded.Add([this](const AdInfo& info) { OnBannerAdLoadedEvent(info.unitId); }, this);
    Sdk().events(AdFormat::Banner).paid.Add(RevenueTo(&AnalyticsManager::Revenue_ReportMaxBanner), this);
    // Revenue is the only MREC event handled; showing and hiding follow the calls of ShowMREC and
    // HideMREC.
    Sdk().events(AdFormat::MRec).paid.Add(RevenueTo(&AnalyticsManager::Revenue_ReportMaxMRec), this);
}

void MaxManager::AttachAppOpenHandlers() {
    platform::AdEvents& events = Sdk().events(AdFormat::AppOpen);
    events.shown.Add([this](const AdInfo&) { OnAppOpenDisplayEvent(); }, this);
    events.closed.Add([this](const AdInfo&) { OnAppOpenDismissedEvent(); }, this);
    events.paid.Add(RevenueTo(&AnalyticsManager::Revenue_ReportMaxAppOpen), this);
    // Only logs: unlike the interstitial and rewarded handlers, it schedules no new load.
    events.loadFailed.Add(
        [](const AdInfo&, const AdError& e) { Log::Dev("App Open ad Not Loaded " + e.message); }, this);
}

}  // namespace game
