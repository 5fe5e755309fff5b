#pragma once
// The adapter of the first ad SDK, for all six formats: it starts the SDK once remote
// configuration allows it, preloads the enabled formats, shows them when the facade
// routes a request here, hands a request to the mediation adapter when it has nothing
// loaded, reports paid impressions, and turns the SDK's reward report (a flag set on
// the SDK's thread) into a reward paid on its next frame. Devices of the excluded
// brands get no MREC and no app-open ad.
#include "platform/core/RunLocal.h"
#include "platform/device/DateTime.h"
#include "platform/math/Math.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/services/Services.h"
#include "services/AdView.h"
#include "services/AppmetricaAnalytics.h"

#include <atomic>
#include <string>

namespace game {

class AdsManager;
class MaxManager;

enum class BannerPosition { Bottom = 0, Top = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };
enum class BannerSize { Banner = 0, SmartBanner = 1, MediumRectangle = 2, IABBanner = 3, Leaderboard = 4, Adaptive = 5 };

class AdmobManager : public platform::MonoBehaviour {
public:
    static constexpr double kAppOpenLifetimeHours = 4.0;
    static constexpr float kAppOpenGuardSeconds = 1.0f;

    static inline platform::RunLocal<platform::Ref<AdmobManager>> instance;

    platform::Ref<AdsManager> adsManager;
    platform::Ref<MaxManager> maxManager;

    static inline platform::RunLocal<AdView> bannerView{&platform::Services::firstAds, platform::AdFormat::Banner};
    static inline platform::RunLocal<AdView> collapsibleBannerView{&platform::Services::firstAds,
                                                                   platform::AdFormat::CollapsibleBanner};
    static inline platform::RunLocal<AdView> rectangleBannerView{&platform::Services::firstAds, platform::AdFormat::MRec};

    // The layouts in the SDK's terms, computed on start.
    static inline platform::RunLocal<platform::AdSize> adSize;
    static inline platform::RunLocal<platform::AdPosition> adPosition{platform::AdPosition::BottomCenter};
    static inline platform::RunLocal<platform::AdSize> collapsibleAdSize;
    static inline platform::RunLocal<platform::AdPosition> collapsibleAdPosition{platform::AdPosition::BottomCenter};
    static inline platform::RunLocal<platform::AdSize> rectMediumAdSize;
    static inline platform::RunLocal<platform::AdPosition> rectMediumAdPosition{platform::AdPosition::BottomCenter};

    // Ad-unit identifiers: the settings "ads.first.units.<format>" when given.
    std::string bannerID, collapsibleBannerID, interstitialID, rewardedAdID, AppOpenID, rectMediumBannerID;

    BannerSize bannerSize = BannerSize::Banner;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    // The collapsible banner sits at collapsibleBannerPosition, or at the custom point when false.
    bool fixedPosition = true;
    platform::Vector2 collapsibleBannerCustomPosition;
    BannerSize collapsibleBannerSize = BannerSize::Banner;
    BannerPosition collapsibleBannerPosition = BannerPosition::Bottom;
    BannerSize rectMediumBannerSize = BannerSize::MediumRectangle;
    BannerPosition rectMediumBannerPosition = BannerPosition::Bottom;

    // Placement of the last rewarded request.
    static inline platform::RunLocal<std::string> placementReward;
    // When the app-open ad was loaded (UTC).
    platform::DateTime loadTime;

    static inline platform::RunLocal<bool> IsHuwaieDevice{false};
    bool CheckForHuwaieDevice = true;
    // The SDK reported an earned reward not yet paid (set on the SDK's thread).
    static inline platform::RunLocal<std::atomic<bool>> giveReward{false};

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void InitializeAdmobAds();
    void CheckHuwaieDevice();
    void InitializeBanner();
    void InitRectMediumBanner();
    void InitializeCollapsibleBanner();

    void RequestBannerAdmob();
    void ShowBannerAdmob();
    void HideBannerAdmob();
    void DestroyBannerAdmob();

    void RequestRectangleBanner();
    void ShowRectangleBannerAdmob();
    void HideRectangleBannerAdmob();
    void DestroyRectangleBannerAdmob();

    void RequestCollapsibleBanner();
    void ShowCollapsibleBannerAdmob();
    void HideCollapsibleBannerAdmob();
    void DestroyCollapsibleBannerAdmob();

    void RequestInterstitial();
    void ShowInterstitialAdmob(const std::string& placement);
    bool IsAdmobInterstitialReady();

    void RequestRewardedAd();
    void ShowRewardedAdmob(const std::string& placement);
    bool IsRewardedAvailable();

    void LoadAppOpenAd();
    bool IsAdAvailable() const;
    void ShowAppOpenAdAdmob();
    void AppOpenToggle();

private:
    static platform::AdSdk& Sdk() { return platform::Services::firstAds(); }
    void ReadUnitIds();
    void AttachHandlers();
    void AttachBannerHandlers(platform::AdFormat format, const char* revenueType, AppmetricaAnalytics::AdFormat report);
    void AttachInterstitialHandlers();
    void AttachRewardedHandlers();
    void AttachAppOpenHandlers();
    void OnSdkInitialized();
    // A paid impression: the revenue events, then the custom-event revenue record.
    void ReportRevenue(const platform::AdValue& value, const char* adType, AppmetricaAnalytics::AdFormat format,
                       const std::string& adUnit, const std::string& placement = {});
    const std::string& UnitOf(platform::AdFormat format) const;
    bool FacadeAllowsInterstitial() const;
};

}  // namespace game
