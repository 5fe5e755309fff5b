/*
 * Runs the first ad SDK for three banner-like views and for interstitial, rewarded and app-open
 * units addressed by id. Awake reads the ids and attaches the callbacks; InitializeAdmobAds starts
 * the SDK once remote configuration is in, and its completion requests the first ads. Apart from
 * rewarded video, the show methods check the ads-removed setting, SdkOpen and a flag for the
 * format. The full-screen formats load a new ad when none is ready and may hand over to
 * maxManager. AdsManager holds the state shared with other code, such as which banners are
 * showing.
 */
#include "services/AdmobManager.h"

#include "shell/StoreKeys.h"
#include "platform/camera/Screen.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/device/Device.h"
#include "platform/device/ProgressStore.h"
#include "platform/scene/SceneManager.h"
#include "services/AdReports.h"
#include "services/AdsManager.h"
#include "services/AnalyticsLabels.h"
#include "services/AnalyticsManager.h"
#include "services/Data_Corvane.h"
#include "services/MaxManager.h"

#include <fmt/format.h>

#include <cctype>

namespace game {
namespace {

using platform::AdFormat;
using platform::AdPosition;
using platform::AdSize;
using Report = AppmetricaAnalytics::AdFormat;

// Only a stored 1 counts as removed. The rewarded video methods do not ask this, so rewarded ads
// stay available to players who have removed the others.
bool AdsRemoved() { return keys::RemoveAds.Get() == 1; }

// The first SDK may run only once remote configuration has been applied and the SDK started.
bool SdkOpen() { return AdsManager::RemoteConfigFetched && AdsManager::AdmobInitialized; }

AdPosition PositionOf(BannerPosition position) {
    switch (position) {
        case BannerPosition::Bottom: return AdPosition::BottomCenter;
        case BannerPosition::Top: return AdPosition::TopCenter;
        case BannerPosition::TopLeft: return AdPosition::TopLeft;
        case BannerPosition::TopRight: return AdPosition::TopRight;
        case BannerPosition::BottomLeft: return AdPosition::BottomLeft;
        case BannerPosition::BottomRight: return AdPosition::BottomRight;
        case BannerPosition::Center: return AdPosition::Center;
    }
    return AdPosition::BottomCenter;
}

// The SDK size of a banner or collapsible banner; any other value keeps `current`.
AdSize BannerSizeOf(BannerSize size, AdSize current) {
    switch (size) {
        case BannerSize::Banner: return AdSize::Banner();
        case BannerSize::SmartBanner: return AdSize::SmartBanner();
        case BannerSize::MediumRectangle: return AdSize::MediumRectangle();
        case BannerSize::IABBanner: return AdSize::FullBanner();
        case BannerSize::Leaderboard: return AdSize::Leaderboard();
        case BannerSize::Adaptive: return AdSize::AnchoredAdaptive(AdSize::kFullWidth);
    }
    return current;
}

// The desktop has no safe-area insets and a device scale of 1: the adaptive MREC spans the screen.
AdSize MrecSizeOf(BannerSize size, AdSize current) {
    // Two values are settled before the shared mapping because the MREC has its own sizes for
    // them. Screen::width is read at the time of the call, so a later resize has no effect until
    // InitRectMediumBanner runs again.
    if (size == BannerSize::MediumRectangle) return AdSize{200, 240};
    if (size == BannerSize::Adaptive) return AdSize::AnchoredAdaptive(platform::Screen::width);
    return BannerSizeOf(size, current);
}

bool ContainsExcludedBrand(std::string model) {
    // Changes only the function's own copy of the model. The cast keeps bytes above 127 from
    // reaching tolower as negative values, which is undefined behaviour.
    for (char& c : model) c = char(std::tolower(static_cast<unsigned char>(c)));
    return model.find("huawei") != std::string::npos || model.find("honor") != std::string::npos;
}

}  // namespace

void AdmobManager::Awake() {
    instance = this;
    ReadUnitIds();
    AttachHandlers();
}

void AdmobManager::OnDestroy() {
    // The handlers were added with this object as owner and several capture it, so an event raised
    // after destruction would call into a dead object. A format added to AttachHandlers must be
    // added here too.
    for (AdFormat format : {AdFormat::Banner, AdFormat::CollapsibleBanner, AdFormat::MRec, AdFormat::Interstitial,
                            AdFormat::Rewarded, AdFormat::AppOpen}) {
        platform::AdEvents& events = Sdk().events(format);
        events.loaded.RemoveOwner(this);
        events.loadFailed.RemoveOwner(this);
        events.shown.RemoveOwner(this);
        events.impression.RemoveOwner(this);
        events.displayFailed.RemoveOwner(this);
        events.clicked.RemoveOwner(this);
        events.closed.RemoveOwner(this);
        events.rewardEarned.RemoveOwner(this);
        events.paid.RemoveOwner(this);
    }
}

void AdmobManager::ReadUnitIds() {
    auto unit = [](AdFormat format, std::string& id) {
        // The id's current value is passed as the default, so a unit without a setting keeps the
        // id it already had.
        id = platform::Settings::GetString(fmt::format("ads.first.units.{}", platform::ToString(format)), id);
    };
    unit(AdFormat::Banner, bannerID);
    unit(AdFormat::CollapsibleBanner, collapsibleBannerID);
    unit(AdFormat::MRec, rectMediumBannerID);
    unit(AdFormat::Interstitial, interstitialID);
    unit(AdFormat::Rewarded, rewardedAdID);
    unit(AdFormat::AppOpen, AppOpenID);
}

// ---- start ----

void AdmobManager::InitializeAdmobAds() {
    // The device check and the three layouts are refreshed on each call, even before remote
    // configuration has arrived; only the SDK start below is guarded.
    if (CheckForHuwaieDevice) CheckHuwaieDevice();
    InitializeBanner();
    InitRectMediumBanner();
    InitializeCollapsibleBanner();
    // Called too early, the method stops here and has to be called again once the configuration is
    // in. After the start, AdmobInitialized stops any repeat.
    if (!AdsManager::RemoteConfigFetched || AdsManager::AdmobInitialized) return;
    // Set before the SDK answers, so a second call in the meantime cannot start it twice. The flag
    // therefore means started, and SdkOpen can be true before OnSdkInitialized has run.
    AdsManager::AdmobInitialized = true;
    // The SDK may answer much later, so the callback tests this reference before using the
    // manager.
    platform::Ref<AdmobManager> self = this;
    Sdk().Initialize(platform::Settings::GetString("ads.first.appId", ""), [self] {
        if (self) self->OnSdkInitialized();
    });
}

void AdmobManager::OnSdkInitialized() {
    // Requested outside the ads-removed check, because rewarded video is offered either way. The
    // plain banner is not requested here at all; ShowBannerAdmob creates it on first use.
    RequestRewardedAd();
    if (!AdsRemoved()) {
        if (AdsManager::canShowInterstitial) RequestInterstitial();
        if (AdsManager::canShowMrec) RequestRectangleBanner();
        if (AdsManager::canShowCollapsible) RequestCollapsibleBanner();
        if (AdsManager::canShowAppOpen) LoadAppOpenAd();
    }
    platform::Log::Dev("First ad SDK initialization complete.");
}

void AdmobManager::CheckHuwaieDevice() {
    // The result stops MREC requests, app-open shows and a positive answer from
    // IsAdmobInterstitialReady. The plain and collapsible banners and rewarded video do not read
    // it.
    IsHuwaieDevice = ContainsExcludedBrand(platform::Device::info().Model());
    platform::Log::Dev(IsHuwaieDevice ? "This is a Huwaie Device" : "This is not a Huwaie Device");
}

void AdmobManager::InitializeBanner() {
    // Sets the layout for the next Create; a view that already exists is neither moved nor
    // resized.
    adPosition = PositionOf(bannerPosition);
    adSize = BannerSizeOf(bannerSize, adSize);
}

void AdmobManager::InitRectMediumBanner() {
    rectMediumAdPosition = PositionOf(rectMediumBannerPosition);
    rectMediumAdSize = MrecSizeOf(rectMediumBannerSize, rectMediumAdSize);
}

void AdmobManager::InitializeCollapsibleBanner() {
    collapsibleAdPosition = PositionOf(collapsibleBannerPosition);
    collapsibleAdSize = BannerSizeOf(collapsibleBannerSize, collapsibleAdSize);
}

// ---- banner ----

void AdmobManager::RequestBannerAdmob() {
    if (AdsRemoved()) return;
    bannerView.Create(bannerID, {adSize, adPosition});
    bannerView.Load();
    // Records that the banner is wanted on screen, not that it has loaded: the load's outcome is
    // still unknown here, and the loadFailed handler does not clear the flag.
    AdsManager::bannerShowing = true;
    AdsManager::bannerMaxShowing = false;
    bannerView.Show();
}

void AdmobManager::ShowBannerAdmob() {
    if (AdsRemoved() || !SdkOpen() || !AdsManager::canShowBanner) return;
    // The first show has no view yet. RequestBannerAdmob creates, loads and shows it, so nothing
    // is left to do afterwards.
    if (!bannerView) {
        RequestBannerAdmob();
        return;
    }
    AdsManager::bannerShowing = true;
    bannerView.Show();
}

void AdmobManager::HideBannerAdmob() {
    if (!bannerView) return;
    AdsManager::bannerShowing = false;
    bannerView.Hide();
}

void AdmobManager::DestroyBannerAdmob() {
    if (!bannerView) return;
    AdsManager::bannerShowing = false;
    bannerView.Destroy();
}

// ---- MREC ----

void AdmobManager::RequestRectangleBanner() {
    if (IsHuwaieDevice || AdsRemoved()) return;
    rectangleBannerView.Create(rectMediumBannerID, {rectMediumAdSize, rectMediumAdPosition});
    rectangleBannerView.Load();
    // The view loads out of sight until ShowRectangleBannerAdmob is called. Going through the hide
    // method also clears mrecBannerShowing, which may still be set from the view just replaced.
    HideRectangleBannerAdmob();
}

void AdmobManager::ShowRectangleBannerAdmob() {
    // Unlike the plain banner, an MREC without a view is not created here; RequestRectangleBanner
    // must have run before.
    if (AdsRemoved() || !SdkOpen() || !AdsManager::canShowMrec || !rectangleBannerView) return;
    AdsManager::mrecBannerShowing = true;
    rectangleBannerView.Show();
}

void AdmobManager::HideRectangleBannerAdmob() {
    if (!rectangleBannerView) return;
    AdsManager::mrecBannerShowing = false;
    rectangleBannerView.Hide();
}

void AdmobManager::DestroyRectangleBannerAdmob() {
    if (!rectangleBannerView) return;
    AdsManager::mrecBannerShowing = false;
    rectangleBannerView.Destroy();
}

// ---- collapsible banner ----

void AdmobManager::RequestCollapsibleBanner() {
    if (AdsRemoved()) return;
    platform::BannerLayout layout{collapsibleAdSize, collapsibleAdPosition};
    // A free position replaces the named one with coordinates cut to whole numbers, so 12.7
    // becomes 12.
    if (!fixedPosition) {
        layout.position = AdPosition::Custom;
        layout.x = int(collapsibleBannerCustomPosition.x);
        layout.y = int(collapsibleBannerCustomPosition.y);
    }
    collapsibleBannerView.Create(collapsibleBannerID, layout);
    if (AdsManager::canShowCollapsible) {
        platform::Log::Dev("Loading Collapsible");
        // The collapsible extra turns an ordinary banner request into a collapsible one, and its
        // value names the edge the expanded ad lines up with.
        collapsibleBannerView.Load(platform::AdRequest{{{"collapsible", "bottom"}}});
    }
    // Outside the main menu the view stays hidden from here until ShowCollapsibleBannerAdmob is
    // called.
    collapsibleBannerView.Hide();
    // The main menu (build index 0) opens with the collapsible banner in place of the banner.
    if (platform::SceneManager::GetActiveScene().buildIndex() != 0) return;
    AdsManager::collapsibleShowing = true;
    collapsibleBannerView.Show();
    // The collapsible banner takes the plain banner's place, so the plain one is hidden.
    // DestroyCollapsibleBannerAdmob asks for it back, while HideCollapsibleBannerAdmob does not.
    if (adsManager) adsManager->HideBanner();
}

void AdmobManager::ShowCollapsibleBannerAdmob() {
    if (AdsRemoved() || !SdkOpen() || !AdsManager::canShowCollapsible) return;
    // Without a view this call only prepares one, except in the main menu, where
    // RequestCollapsibleBanner also shows it. In other scenes the next call makes it visible.
    if (!collapsibleBannerView) {
        RequestCollapsibleBanner();
        return;
    }
    AdsManager::collapsibleShowing = true;
    collapsibleBannerView.Show();
    if (adsManager) adsManager->HideBanner();
}

void AdmobManager::HideCollapsibleBannerAdmob() {
    AdsManager::collapsibleShowing = false;
    collapsibleBannerView.Hide();
}

void AdmobManager::DestroyCollapsibleBannerAdmob() {
    AdsManager::collapsibleShowing = false;
    // Done before the view check, so the plain banner is asked for even when there was no
    // collapsible one. In the main menu the request at the end shows a new collapsible view and
    // hides the plain banner again.
    if (adsManager) adsManager->ShowBanner();
    if (!collapsibleBannerView) return;
    collapsibleBannerView.Destroy();
    // A fresh view is ready for the next show.
    RequestCollapsibleBanner();
}

// ---- interstitial ----

void AdmobManager::RequestInterstitial() {
    if (AdsRemoved()) return;
    // Drops whatever the unit still holds, a ready ad included, so a caller that wants to keep a
    // ready ad has to test IsReady first.
    Sdk().Destroy(interstitialID);
    Sdk().Load(AdFormat::Interstitial, interstitialID);
}

bool AdmobManager::FacadeAllowsInterstitial() const {
    // Both limits are inclusive: with MinLevelForAds 3 and Adfrequancy 30, level 3 with the timer
    // at 30 passes, while level 2 or a timer at 29.9 does not. Without adsManager the answer is
    // false.
    return adsManager && AdsManager::CurrentLevel() >= adsManager->MinLevelForAds &&
           adsManager->AdfrequancyTimer >= adsManager->Adfrequancy;
}

void AdmobManager::ShowInterstitialAdmob(const std::string& placement) {
    if (AdsRemoved() || !SdkOpen() || !AdsManager::canShowInterstitial || !FacadeAllowsInterstitial()) return;
    if (Sdk().IsReady(interstitialID)) {
        // adsManager cannot be null from here on, since FacadeAllowsInterstitial has already
        // tested it. The timer is reset again when the ad closes.
        adsManager->AdfrequancyTimer = 0.0f;
        AdsManager::doNotShowAppOpen = true;
        Sdk().Show(interstitialID, placement);
        // Sent right after the Show call and not tied to the SDK's shown event, whose handler only
        // writes a log line.
        AdReports::InterstitialShown(AnalyticsLabels::FirstNetwork(), placement);
        return;
    }
    // Loads an ad for a later attempt. The other network fills the present one only if this
    // network has priority, memory is not low and maxManager exists; otherwise nothing is shown.
    RequestInterstitial();
    if (adsManager->interstitialAdPriority == AdPriority::AdmobAds && !AdsManager::LessMemory() && maxManager)
        maxManager->ShowInterstitialMax(placement);
}

bool AdmobManager::IsAdmobInterstitialReady() {
    if (IsHuwaieDevice) return false;
    if (Sdk().IsReady(interstitialID)) return true;
    // This query has a side effect: each not-ready answer drops the unit's ad and starts a new
    // request, so calling it every frame would restart the request every frame.
    RequestInterstitial();
    return false;
}

// ---- rewarded video ----

void AdmobManager::RequestRewardedAd() { Sdk().Load(AdFormat::Rewarded, rewardedAdID); }

void AdmobManager::ShowRewardedAdmob(const std::string& placement) {
    // Kept because the reward is paid later, in Update, which needs the placement for its report;
    // the paid handler reads it too. The next call overwrites it, even if no ad is ready.
    placementReward = placement;
    if (Sdk().IsReady(rewardedAdID)) {
        Sdk().Show(rewardedAdID, placement);
        AdsManager::doNotShowAppOpen = true;
        return;
    }
    RequestRewardedAd();
    platform::Log::Dev("Rewarded ad is not ready yet");
    // adsManager is tested here because no facade check came before, unlike in
    // ShowInterstitialAdmob.
    if (adsManager && adsManager->rewardedAdPriority == AdPriority::AdmobAds && !AdsManager::LessMemory() &&
        maxManager)
        maxManager->ShowRewardedAdMax(placement);
}

bool AdmobManager::IsRewardedAvailable() {
    if (Sdk().IsReady(rewardedAdID)) return true;
    // A false answer also starts a load, so a later call can succeed.
    RequestRewardedAd();
    return false;
}

void AdmobManager::Update() {
    // The flag is read and cleared in one atomic step, so a reward raised by the SDK's thread at
    // that moment is not lost and is paid once, on the thread that runs Update. Two raised before
    // the same Update would merge into one.
    if (!giveReward.exchange(false)) return;
    Data_Corvane::GiveReward();
    AdReports::RewardPaid(AnalyticsLabels::FirstNetwork(), placementReward);
}

// ---- app-open ad ----

void AdmobManager::LoadAppOpenAd() {
    if (AdsRemoved() || !SdkOpen() || !AdsManager::canShowAppOpen) return;
    Sdk().Destroy(AppOpenID);
    Sdk().Load(AdFormat::AppOpen, AppOpenID);
}

bool AdmobManager::IsAdAvailable() const {
    // A ready ad also has to be young enough. With a lifetime of 4 hours, for example, an ad
    // loaded at 10:00 would count until just before 14:00.
    return Sdk().IsReady(AppOpenID) &&
           platform::DateTime::UtcNow() - loadTime < platform::TimeSpan::FromHours(kAppOpenLifetimeHours);
}

void AdmobManager::ShowAppOpenAdAdmob() {
    if (AdsRemoved() || IsHuwaieDevice || !SdkOpen() || !AdsManager::canShowAppOpen || !AdsManager::toggle) return;
    if (!IsAdAvailable()) {
        // An absent ad and an expired one are treated alike: the other network may step in now,
        // and a fresh load starts in either case.
        if (adsManager && adsManager->appOpenAdPriority == AdPriority::AdmobAds && !AdsManager::LessMemory() &&
            maxManager)
            maxManager->ShowAppOpenAdMax();
        LoadAppOpenAd();
        return;
    }
    // Banners are hidden before the ad opens, and the closed handler brings them back.
    if (adsManager) adsManager->HideBannersForAppOpen();
    Sdk().Show(AppOpenID);
    // Blocks another app-open ad until AppOpenToggle runs, kAppOpenGuardSeconds later. Invoke is
    // given the method's name as text, so renaming the method means changing the string as well.
    AdsManager::toggle = false;
    Invoke("AppOpenToggle", kAppOpenGuardSeconds);
}

void AdmobManager::AppOpenToggle() { AdsManager::toggle = true; }

// ---- SDK callbacks ----

const std::string& AdmobManager::UnitOf(AdFormat format) const {
    switch (format) {
        case AdFormat::Banner: return bannerID;
        case AdFormat::CollapsibleBanner: return collapsibleBannerID;
        case AdFormat::MRec: return rectMediumBannerID;
        case AdFormat::Interstitial: return interstitialID;
        case AdFormat::Rewarded: return rewardedAdID;
        case AdFormat::AppOpen: return AppOpenID;
    }
    return bannerID;
}

void AdmobManager::ReportRevenue(const platform::AdValue& value, const char* adType, Report format,
                                 const std::string& adUnit, const std::string& placement) {
    // Revenue goes to two services: the first takes the text label and is skipped without an
    // instance, the second takes its own format value. The pointer to value is good only during
    // this call.
    if (AnalyticsManager::instance) AnalyticsManager::instance->Revenue_ReportAdmob(value, adType);
    AppmetricaAnalytics::ReportRevenue_Admob(&value, format, adUnit, placement);
}

void AdmobManager::AttachHandlers() {
    // The three banner kinds share one set of handlers and differ only in the label and report
    // format given here.
    AttachBannerHandlers(AdFormat::Banner, "banner", Report::Banner);
    AttachBannerHandlers(AdFormat::MRec, "mrec_banner", Report::MREC);
    AttachBannerHandlers(AdFormat::CollapsibleBanner, "collapsiblebanner", Report::Collapsible);
    AttachInterstitialHandlers();
    AttachRewardedHandlers();
    AttachAppOpenHandlers();
}

void AdmobManager::AttachBannerHandlers(AdFormat format, const char* revenueType, Report report) {
    using platform::AdError;
    using platform::AdInfo;
    using platform::Log;
    platform::AdEvents& events = Sdk().events(format);
    // The last argument names the owner that OnDestroy removes by, so handlers that capture
    // nothing need it too.
    events.loaded.Add([](const AdInfo&) { Log::Dev("HandleAdLoaded event received."); }, this);
    events.loadFailed.Add(
        [](const AdInfo&, const AdError& e) { Log::Dev("HandleAdFailedToLoad event received with message " + e.message); },
        this);
    events.impression.Add([](const AdInfo&) { Log::Dev("HandleAdImpressionRecorded event received"); }, this);
    events.clicked.Add([](const AdInfo&) { Log::Dev("HandleAdClicked event received"); }, this);
    // revenueType is captured as a bare pointer and must outlive the handler, which holds for the
    // string literals passed by AttachHandlers. The unit id is looked up when the event arrives,
    // not when the handler is attached.
    events.paid.Add([this, format, revenueType, report](const AdInfo&, const platform::AdValue& value) {
        ReportRevenue(value, revenueType, report, UnitOf(format));
    }, this);
}

void AdmobManager::AttachInterstitialHandlers() {
    using platform::AdError;
    using platform::AdInfo;
    using platform::Log;
    platform::AdEvents& events = Sdk().events(AdFormat::Interstitial);
    events.loaded.Add(
        [](const AdInfo& info) { Log::Dev("Interstitial ad loaded with response : " + info.network); }, this);
    events.loadFailed.Add(
        [](const AdInfo&, const AdError& e) { Log::Dev("Interstitial ad failed to load with error: " + e.message); },
        this);
    events.impression.Add([](const AdInfo&) { Log::Dev("HandleInterstitialAdImpressionRecorded event received"); },
                          this);
    events.clicked.Add([](const AdInfo&) { Log::Dev("HandleInterstitialAdClicked event received"); }, this);
    events.shown.Add([](const AdInfo&) { Log::Dev("HandleInterstitialAdFullScreenContentOpened event received"); },
                     this);
    // Restarting the timer here leaves the time spent in the ad out of the interval before the
    // next one.
    events.closed.Add([this](const AdInfo&) {
        if (adsManager) adsManager->AdfrequancyTimer = 0.0f;
        RequestInterstitial();
    }, this);
    // An ad that could not be displayed is replaced at once. A failed load is only logged, and the
    // next show or readiness query tries again.
    events.displayFailed.Add([this](const AdInfo&, const AdError&) { RequestInterstitial(); }, this);
    events.paid.Add([this](const AdInfo&, const platform::AdValue& value) {
        ReportRevenue(value, "interstitial", Report::Interstitial, interstitialID);
    }, this);
}

void AdmobManager::AttachRewardedHandlers() {
    using platform::AdError;
    using platform::AdInfo;
    using platform::Log;
    platform::AdEvents& events = Sdk().events(AdFormat::Rewarded);
    events.loaded.Add([](const AdInfo& info) { Log::Dev("Rewarded ad loaded with response : " + info.network); },
                      this);
    events.loadFailed.Add(
        [](const AdInfo&, const AdError& e) { Log::Dev("Rewarded ad failed to load with error: " + e.message); }, this);
    events.impression.Add([](const AdInfo&) { Log::Dev("HandleRewardedAdImpressionRecorded event received"); }, this);
    events.clicked.Add([](const AdInfo&) { Log::Dev("HandleRewardedAdClicked event received"); }, this);
    events.shown.Add([](const AdInfo&) { Log::Dev("HandleRewardedAdFullScreenContentOpened event received"); }, this);
    // Closing only loads the next ad and pays nothing; the reward depends on rewardEarned alone.
    events.closed.Add([this](const AdInfo&) { RequestRewardedAd(); }, this);
    events.displayFailed.Add([this](const AdInfo&, const AdError&) { RequestRewardedAd(); }, this);
    // Raised on the SDK's own thread: only the flag is set here.
    events.rewardEarned.Add([](const AdInfo&, const platform::AdReward&) { giveReward = true; }, this);
    events.paid.Add([this](const AdInfo&, const platform::AdValue& value) {
        // Uses the placement of the latest ShowRewardedAdmob call; the other formats report
        // revenue without one.
        ReportRevenue(value, "rewarded", Report::Rewarded, rewardedAdID, placementReward);
    }, this);
}

void AdmobManager::AttachAppOpenHandlers() {
    using platform::AdError;
    using platform::AdInfo;
    using platform::Log;
    platform::AdEvents& events = Sdk().events(AdFormat::AppOpen);
    events.loaded.Add([this](const AdInfo&) {
        // Starts the lifetime that IsAdAvailable measures. UTC keeps a time-zone or
        // daylight-saving change from altering the ad's age.
        loadTime = platform::DateTime::UtcNow();
        Log::Dev("End Request  ");
    }, this);
    // No retry happens here; the next ShowAppOpenAdAdmob finds no ad and starts a load.
    events.loadFailed.Add(
        [](const AdInfo&, const AdError& e) { Log::Dev(fmt::format("Failed to load the ad. (reason: {0})", e.message)); },
        this);
    events.paid.Add([this](const AdInfo&, const platform::AdValue& value) {
        // The amount is logged in micros, so 2500 means 0.0025 of the currency unit.
        Log::Dev(fmt::format("App open ad paid {0} {1}.", value.valueMicros, value.currency));
        ReportRevenue(value, "appOpen", Report::AppOpen, AppOpenID);
    }, this);
    events.impression.Add([](const AdInfo&) { Log::Dev("App open ad recorded an impression."); }, this);
    events.clicked.Add([](const AdInfo&) { Log::Dev("App open ad was clicked."); }, this);
    events.shown.Add([](const AdInfo&) { Log::Dev("App open ad full screen content opened."); }, this);
    // A closed or failed app-open ad is replaced by a fresh one.
    events.closed.Add([this](const AdInfo&) {
        if (adsManager) adsManager->ShowBannersAfterAppOpen();
        Log::Dev("App open ad full screen content closed.");
        // LoadAppOpenAd checks its conditions again, so nothing is loaded if ads were removed or
        // app-open ads switched off in the meantime.
        LoadAppOpenAd();
    }, this);
    events.displayFailed.Add([this](const AdInfo&, const AdError& e) {
        Log::Error("App open ad failed to open full screen content with error : " + e.message);
        LoadAppOpenAd();
    }, this);
}

}  // namespace game
