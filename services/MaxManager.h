#pragma once
// The adapter of the mediation ad SDK, for banner, MREC, interstitial, rewarded video
// and app-open: started only on devices that are not low-memory and only once remote
// configuration has been applied. It preloads every enabled format, retries failed
// interstitial and rewarded loads after 2^n seconds, hands a request back to the
// first adapter when it holds the priority but has nothing ready, reports revenue,
// and pays a reward on its next frame after the SDK reports it.
#include "platform/core/RunLocal.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/services/Services.h"
#include "services/AdView.h"

#include <atomic>
#include <string>

namespace game {

class AdsManager;
class AdmobManager;

enum class BannerPositionMax {
    TopCenter = 0, TopLeft = 1, TopRight = 2, Centered = 3, CenterLeft = 4, CenterRight = 5,
    BottomCenter = 6, BottomLeft = 7, BottomRight = 8
};

class MaxManager : public platform::MonoBehaviour {
public:
    static constexpr float kAppOpenGuardSeconds = 1.0f;

    static inline platform::RunLocal<platform::Ref<MaxManager>> instance;

    platform::Ref<AdsManager> adsManager;
    platform::Ref<AdmobManager> admobManager;

    // The SDK key and ad units: the settings "ads.mediation.sdkKey" and
    // "ads.mediation.units.<format>" when given.
    std::string MaxSdkKey;
    std::string MaxInterstitialID;
    std::string MaxRewardedID;
    std::string BannerAdUnitId = "ENTER_BANNER_AD_UNIT_ID_HERE";
    BannerPositionMax bannerPositionMax = BannerPositionMax::BottomCenter;
    platform::AdPosition useBannerPositionMax = platform::AdPosition::BottomCenter;
    std::string MRecAdUnitId = "ENTER_MREC_AD_UNIT_ID_HERE";
    std::string AppOpenAdUnitId = "ENTER_AppOpen_AD_UNIT_ID_HERE";
    BannerPositionMax mRecBannerPositionMax = BannerPositionMax::Centered;
    platform::AdPosition useMrecBannerPositionMax = platform::AdPosition::Center;

    bool IsRewardedLoaded = false;
    // Consecutive load failures of the format.
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    static inline platform::RunLocal<std::string> placementReward;
    bool isBannerShowing = false;
    bool isMRecShowing = false;
    // The SDK reported an earned reward not yet paid (set on the SDK's thread).
    std::atomic<bool> giveReward = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void InitializeMaxAds();

    void InitializeInterstitialAds();
    void LoadInterstitial();
    bool IsMaxInterstitialAvailable() const;
    void ShowInterstitialMax(const std::string& placement);

    void InitializeRewardedAds();
    void LoadRewardedAd();
    void ShowRewardedAdMax(const std::string& placement);

    void InitializeBannerAds();
    void ShowBannerMax();
    void HideBannerMax();
    void DestroyBannerMax();
    void ToggleBannerVisibility();

    void InitializeMRecAds();
    void ShowMREC();
    void HideMREC();
    void DestroyMREC();
    void ToggleMRecVisibility();

    void InitializeAppOpen();
    void ShowAppOpenAdMax();
    void AppOpenToggle();

    // The SDK's callbacks.
    void OnInterstitialLoadedEvent(const platform::AdInfo& info);
    void OnInterstitialFailedEvent(const std::string& adUnitId, int errorCode);
    void InterstitialFailedToDisplayEvent(int errorCode);
    void OnInterstitialDismissedEvent();
    void OnInterstitialAdHiddenEvent(const platform::AdInfo& info);
    void OnBannerAdLoadedEvent(const std::string& adUnitId);
    void OnAppOpenDisplayEvent();
    void OnAppOpenDismissedEvent();

private:
    static platform::AdSdk& Sdk() { return platform::Services::mediationAds(); }
    void ReadSettings();
    void AttachHandlers();
    void AttachInterstitialHandlers();
    void AttachRewardedHandlers();
    void AttachBannerHandlers();
    void AttachAppOpenHandlers();
    void OnSdkInitialized();
    void LoadAppOpen();

    AdView banner_{&platform::Services::mediationAds, platform::AdFormat::Banner};
    AdView mrec_{&platform::Services::mediationAds, platform::AdFormat::MRec};
};

}  // namespace game
