#pragma once
// The ads facade: the one place that decides which ad SDK serves each format. It
// holds the switches remote configuration sets (shared by both adapters), the
// interstitial pacing numbers, the start-up of both SDKs and the app-open ad shown
// on start and on every return from the background. Gameplay asks for ads only
// here; a request whose gates are closed silently does nothing.
#include "platform/core/RunLocal.h"
#include "platform/scene/Event.h"
#include "platform/scene/MonoBehaviour.h"

#include <string>

namespace game {

class AdmobManager;
class MaxManager;

// Which adapter serves a format.
enum class AdPriority { MaxAds = 0, AdmobAds = 1 };

class AdsManager : public platform::MonoBehaviour {
public:
    // Devices reporting less system memory than this (MB) get no mediation SDK.
    static constexpr int kLowMemoryMB = 2500;
    static constexpr float kAppOpenDelay = 5.0f;

    platform::Ref<AdmobManager> admobManager;
    platform::Ref<MaxManager> maxManager;
    AdPriority bannerAdPriority = AdPriority::MaxAds;
    AdPriority interstitialAdPriority = AdPriority::MaxAds;
    AdPriority rewardedAdPriority = AdPriority::MaxAds;
    AdPriority mRecAdPriority = AdPriority::MaxAds;
    AdPriority appOpenAdPriority = AdPriority::MaxAds;
    // Minimum seconds of game time between two interstitials.
    float Adfrequancy = 0.0f;
    int MinLevelForAds = 3;
    // How often the open world is offered after a level (set by remote configuration).
    int MetaAfterLevel = 3;
    // Seconds of game time since the last interstitial.
    float AdfrequancyTimer = 0.0f;

    // Shared by the facade and both adapters.
    static inline platform::RunLocal<platform::Ref<AdsManager>> Instance;
    static inline platform::RunLocal<bool> RemoteConfigFetched{false};
    static inline platform::RunLocal<bool> MaxInitialized{false};
    static inline platform::RunLocal<bool> AdmobInitialized{false};
    static inline platform::RunLocal<bool> canShowBanner{true};
    static inline platform::RunLocal<bool> canShowInterstitial{false};
    static inline platform::RunLocal<bool> canShowMrec{false};
    static inline platform::RunLocal<bool> canShowCollapsible{false};
    static inline platform::RunLocal<bool> canShowAppOpen{false};
    static inline platform::RunLocal<bool> bannerMax{true};
    static inline platform::RunLocal<bool> interstitialMax{false};
    static inline platform::RunLocal<bool> rewardedMax{false};
    static inline platform::RunLocal<bool> mrecMax{false};
    static inline platform::RunLocal<bool> appOpenMax{false};
    static inline platform::RunLocal<bool> bannerShowing{false};
    static inline platform::RunLocal<bool> bannerMaxShowing{false};
    static inline platform::RunLocal<bool> mrecBannerShowing{false};
    static inline platform::RunLocal<bool> collapsibleShowing{false};
    // False for one second after an app-open ad is shown.
    static inline platform::RunLocal<bool> toggle{true};
    // Set by every interstitial and rewarded video; the next return from the background clears it.
    static inline platform::RunLocal<bool> doNotShowAppOpen{false};

    // The progress-store level ("Level").
    static int CurrentLevel();
    static void SetCurrentLevel(int level);
    static bool LessMemory();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void SetAdsPriorities();
    void InitializeAds();

    void ShowInterstitial(const std::string& placement);
    // The caller sets Data_Corvane::WatchVideoIndex first.
    void ShowRewarded(const std::string& placement);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void ShowMrec();
    void HideMrec();
    void DestroyMrec();
    void ShowCollapsibleBanner();
    void HideCollapsibleBanner();
    void DestroyCollapsibleBanner();
    void ShowAppOpenAd();

    // Around an app-open ad: the banner, MREC and collapsible banner that are showing
    // are hidden with their showing flags kept, and shown again when it closes.
    void HideBannersForAppOpen();
    void ShowBannersAfterAppOpen();

private:
    platform::EventToken bannerWanted_;
    template <class Admob, class Max>
    void Route(AdPriority priority, Admob onAdmob, Max onMax);
};

}  // namespace game
