/*
 * Decides which of the two ad adapters handles a request and passes the call on. Awake resets the
 * shared start-up flags, Start starts the adapters and schedules the first app-open ad, and
 * SetAdsPriorities turns the shared switches into one stored priority per format. Route reads that
 * priority when interstitials, rewarded videos, MRECs and app-open ads are shown, so a switch
 * changed later has no effect until SetAdsPriorities runs again. Hiding and destroying bypass the
 * priorities.
 */
#include "services/AdsManager.h"

#include "shell/StoreKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/device/ProgressStore.h"
#include "platform/scene/Objects.h"
#include "platform/services/Services.h"
#include "services/AdmobManager.h"
#include "services/MaxManager.h"
#include "shell/DoFade.h"

namespace game {
namespace {

// Low memory overrides the switch, because InitializeAds does not start the mediation SDK there.
// With the switch on, 2000 MB gives AdmobAds and 4000 MB gives MaxAds; exactly 2500 MB does not
// count as low.
AdPriority PriorityFor(bool preferMediation) {
    return !preferMediation || AdsManager::LessMemory() ? AdPriority::AdmobAds : AdPriority::MaxAds;
}

}  // namespace

int AdsManager::CurrentLevel() { return keys::Level.Get(); }

void AdsManager::SetCurrentLevel(int level) { keys::Level.Set(level); }

bool AdsManager::LessMemory() { return platform::Device::info().SystemMemoryMB() < kLowMemoryMB; }

void AdsManager::Awake() {
    // The first instance keeps the role; a later one does not replace it while it is alive.
    if (!Instance) Instance = this;
    platform::Services::gameAnalytics().Initialize();
    MaxInitialized = false;
    AdmobInitialized = false;
    platform::DontDestroyOnLoad(&gameObject());
}

void AdsManager::OnEnable() {
    // A screen's fade-in may bring up the collapsible banner.
    bannerWanted_ = DoFade::CollapsibleBannerWanted.Add([this] { ShowCollapsibleBanner(); });
}

// The handler captures this, so leaving it registered would let a fade-in call a disabled or
// destroyed manager.
void AdsManager::OnDisable() { DoFade::CollapsibleBannerWanted.Remove(bannerWanted_); }

void AdsManager::Start() { InitializeAds(); }

void AdsManager::Update() { AdfrequancyTimer += platform::Time::deltaTime; }

void AdsManager::OnApplicationPause(bool paused) {
    if (paused) return;
    // Coming back from a full-screen ad is not a return from the background.
    if (doNotShowAppOpen) {
        // The flag is spent on one return: after a rewarded video the first resume only clears it,
        // and the next resume asks for the app-open ad.
        doNotShowAppOpen = false;
        return;
    }
    ShowAppOpenAd();
}

void AdsManager::SetAdsPriorities() {
    bannerAdPriority = PriorityFor(bannerMax);
    interstitialAdPriority = PriorityFor(interstitialMax);
    rewardedAdPriority = PriorityFor(rewardedMax);
    mRecAdPriority = PriorityFor(mrecMax);
    appOpenAdPriority = PriorityFor(appOpenMax);
}

void AdsManager::InitializeAds() {
    if (admobManager) admobManager->InitializeAdmobAds();
    if (!LessMemory() && maxManager) maxManager->InitializeMaxAds();
    // Scheduled by method name, so the string has to follow a rename of ShowAppOpenAd.
    Invoke("ShowAppOpenAd", kAppOpenDelay);
}

// Runs at most one callback, and runs it at once, which is why callers can capture the placement
// by reference. If the chosen adapter is null nothing happens; the other one is not tried here.
template <class Admob, class Max>
void AdsManager::Route(AdPriority priority, Admob onAdmob, Max onMax) {
    if (priority == AdPriority::AdmobAds && admobManager) onAdmob(*admobManager);
    if (priority == AdPriority::MaxAds && maxManager) onMax(*maxManager);
}

void AdsManager::ShowInterstitial(const std::string& placement) {
    Route(interstitialAdPriority, [&](AdmobManager& a) { a.ShowInterstitialAdmob(placement); },
          [&](MaxManager& m) { m.ShowInterstitialMax(placement); });
}

void AdsManager::ShowRewarded(const std::string& placement) {
    Route(rewardedAdPriority, [&](AdmobManager& a) { a.ShowRewardedAdmob(placement); },
          [&](MaxManager& m) { m.ShowRewardedAdMax(placement); });
}

void AdsManager::ShowBanner() {
    if (maxManager) maxManager->ShowBannerMax();
}

// Both adapters are told, since the stored priority does not prove which one put a banner up.
void AdsManager::HideBanner() {
    if (maxManager) maxManager->HideBannerMax();
    if (admobManager) admobManager->HideBannerAdmob();
}

void AdsManager::DestroyBanner() {
    if (maxManager) maxManager->DestroyBannerMax();
    if (admobManager) admobManager->DestroyBannerAdmob();
}

void AdsManager::ShowMrec() {
    Route(mRecAdPriority, [](AdmobManager& a) { a.ShowRectangleBannerAdmob(); }, [](MaxManager& m) { m.ShowMREC(); });
}

void AdsManager::HideMrec() {
    if (maxManager) maxManager->HideMREC();
    if (admobManager) admobManager->HideRectangleBannerAdmob();
}

void AdsManager::DestroyMrec() {
    if (maxManager) maxManager->DestroyMREC();
    if (admobManager) admobManager->DestroyRectangleBannerAdmob();
}

void AdsManager::ShowCollapsibleBanner() {
    if (admobManager) admobManager->ShowCollapsibleBannerAdmob();
}

void AdsManager::HideCollapsibleBanner() {
    if (admobManager) admobManager->HideCollapsibleBannerAdmob();
}

void AdsManager::DestroyCollapsibleBanner() {
    if (admobManager) admobManager->DestroyCollapsibleBannerAdmob();
}

void AdsManager::ShowAppOpenAd() {
    platform::Log::Dev("App open ad requested");
    Route(appOpenAdPriority, [](AdmobManager& a) { a.ShowAppOpenAdAdmob(); }, [](MaxManager& m) { m.ShowAppOpenAdMax(); });
}

void AdsManager::HideBannersForAppOpen() {
    if (bannerShowing) {
        HideBanner();
        // Written back after the hide call so that ShowBannersAfterAppOpen still finds what to
        // restore, even if hiding clears the flag.
        bannerShowing = true;
    }
    if (mrecBannerShowing) {
        HideMrec();
        mrecBannerShowing = true;
    }
    if (collapsibleShowing && admobManager) {
        admobManager->HideCollapsibleBannerAdmob();
        collapsibleShowing = true;
    }
}

void AdsManager::ShowBannersAfterAppOpen() {
    if (bannerShowing) ShowBanner();
    if (mrecBannerShowing) ShowMrec();
    if (collapsibleShowing && admobManager) admobManager->ShowCollapsibleBannerAdmob();
}

}  // namespace game
