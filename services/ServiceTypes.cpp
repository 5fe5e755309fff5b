/*
 * Describes the ad, analytics, connectivity and rating components to the type registry, so that
 * scene data can set their fields and bind their methods by name. RegisterServiceTypes is the
 * entry point and runs one helper per group, handing each the same registry; no state is kept
 * here. A string is the name that data uses, and the member pointer beside it ties that name to
 * the code. The compiler checks the pointer but not the string, so a member can be renamed without
 * touching existing data as long as its string stays.
 */
#include "services/ServiceTypes.h"

#include "platform/animation/Animator.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "services/AdmobManager.h"
#include "services/Adscaller_Corvane.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/CheckInternet.h"
#include "services/CheckInternetPing.h"
#include "services/Data_Corvane.h"
#include "services/FirebaseRemoteConfiguration.h"
#include "services/MaxManager.h"
#include "services/RateUs.h"
#include "services/RemoteAbTestingController.h"
#include "services/RepeatingIntersitial.h"
#include "services/SendCustomScreenEvent.h"
#include "services/UmpManager.h"
#include "services/firebasecall.h"

namespace game {
namespace {

// The number in each pair has to match the C++ enumerator, since nothing here compares the two. A
// new enumerator needs a pair of its own before data can use its name.
void RegisterEnums(platform::TypeRegistry& r) {
    // The mediation SDK is 0 and AdMob 1, the same order as in AdLocation further down, though the
    // two are separate enums.
    r.Enum<AdPriority>("AdPriority", {{"MaxAds", 0}, {"AdmobAds", 1}});
    // The numbers differ from those of BannerPositionMax: 0 is Bottom here but TopCenter there,
    // and 6 is Center here but BottomCenter there. A number therefore cannot be carried over from
    // one adapter's position field to the other's.
    r.Enum<BannerPosition>("BannerPosition", {{"Bottom", 0}, {"Top", 1}, {"TopLeft", 2}, {"TopRight", 3},
                                              {"BottomLeft", 4}, {"BottomRight", 5}, {"Center", 6}});
    r.Enum<BannerSize>("BannerSize", {{"Banner", 0}, {"SmartBanner", 1}, {"MediumRectangle", 2}, {"IABBanner", 3},
                                      {"Leaderboard", 4}, {"Adaptive", 5}});
    // Mirrors the enum in MaxManager.h value for value, from TopCenter 0 to BottomRight 8. Without
    // data, the banner field of MaxManager starts at BottomCenter, 6, and its MREC field at
    // Centered, 3.
    r.Enum<BannerPositionMax>("BannerPositionMax",
                              {{"TopCenter", 0}, {"TopLeft", 1}, {"TopRight", 2}, {"Centered", 3}, {"CenterLeft", 4},
                               {"CenterRight", 5}, {"BottomCenter", 6}, {"BottomLeft", 7}, {"BottomRight", 8}});
}

// Links the component to both adapters and exposes one priority per format for banner,
// interstitial, rewarded, MREC and app-open. The collapsible banner has show, hide and destroy
// methods here but no priority field. Spellings such as "Adfrequancy" are part of the data format:
// a corrected string would no longer match data written with the old one.
void RegisterAdsManager(platform::TypeRegistry& r) {
    r.Type<AdsManager>("AdsManager")
        .Field("admobManager", &AdsManager::admobManager)
        .Field("maxManager", &AdsManager::maxManager)
        .Field("bannerAdPriority", &AdsManager::bannerAdPriority)
        .Field("interstitialAdPriority", &AdsManager::interstitialAdPriority)
        .Field("rewardedAdPriority", &AdsManager::rewardedAdPriority)
        .Field("mRecAdPriority", &AdsManager::mRecAdPriority)
        .Field("appOpenAdPriority", &AdsManager::appOpenAdPriority)
        .Field("Adfrequancy", &AdsManager::Adfrequancy)
        .Field("MinLevelForAds", &AdsManager::MinLevelForAds)
        .Field("MetaAfterLevel", &AdsManager::MetaAfterLevel)
        .Field("AdfrequancyTimer", &AdsManager::AdfrequancyTimer)
        .Method("SetAdsPriorities", &AdsManager::SetAdsPriorities)
        .Method("InitializeAds", &AdsManager::InitializeAds)
        .Method("ShowInterstitial", &AdsManager::ShowInterstitial)
        .Method("ShowRewarded", &AdsManager::ShowRewarded)
        .Method("ShowBanner", &AdsManager::ShowBanner)
        .Method("HideBanner", &AdsManager::HideBanner)
        .Method("DestroyBanner", &AdsManager::DestroyBanner)
        .Method("ShowMrec", &AdsManager::ShowMrec)
        .Method("HideMrec", &AdsManager::HideMrec)
        .Method("DestroyMrec", &AdsManager::DestroyMrec)
        .Method("ShowCollapsibleBanner", &AdsManager::ShowCollapsibleBanner)
        .Method("HideCollapsibleBanner", &AdsManager::HideCollapsibleBanner)
        .Method("DestroyCollapsibleBanner", &AdsManager::DestroyCollapsibleBanner)
        .Method("ShowAppOpenAd", &AdsManager::ShowAppOpenAd);
}

// The plain, rectangle and collapsible banners have a request, show, hide and destroy method
// apiece, and their sizes and positions sit in separate fields, so data for one kind does not move
// the others. Interstitial and rewarded ads have a request and a show but no hide. adsManager and
// maxManager link to the other two ad components, which have matching fields for their own links.
void RegisterAdmobManager(platform::TypeRegistry& r) {
    r.Type<AdmobManager>("AdmobManager")
        .Field("adsManager", &AdmobManager::adsManager)
        .Field("maxManager", &AdmobManager::maxManager)
        .Field("bannerID", &AdmobManager::bannerID)
        .Field("collapsibleBannerID", &AdmobManager::collapsibleBannerID)
        .Field("interstitialID", &AdmobManager::interstitialID)
        .Field("rewardedAdID", &AdmobManager::rewardedAdID)
        .Field("AppOpenID", &AdmobManager::AppOpenID)
        .Field("rectMediumBannerID", &AdmobManager::rectMediumBannerID)
        .Field("bannerSize", &AdmobManager::bannerSize)
        .Field("bannerPosition", &AdmobManager::bannerPosition)
        .Field("fixedPosition", &AdmobManager::fixedPosition)
        .Field("collapsibleBannerCustomPosition", &AdmobManager::collapsibleBannerCustomPosition)
        .Field("collapsibleBannerSize", &AdmobManager::collapsibleBannerSize)
        .Field("collapsibleBannerPosition", &AdmobManager::collapsibleBannerPosition)
        .Field("rectMediumBannerSize", &AdmobManager::rectMediumBannerSize)
        .Field("rectMediumBannerPosition", &AdmobManager::rectMediumBannerPosition)
        .Field("CheckForHuwaieDevice", &AdmobManager::CheckForHuwaieDevice)
        .Method("InitializeAdmobAds", &AdmobManager::InitializeAdmobAds)
        .Method("CheckHuwaieDevice", &AdmobManager::CheckHuwaieDevice)
        .Method("RequestBannerAdmob", &AdmobManager::RequestBannerAdmob)
        .Method("ShowBannerAdmob", &AdmobManager::ShowBannerAdmob)
        .Method("HideBannerAdmob", &AdmobManager::HideBannerAdmob)
        .Method("DestroyBannerAdmob", &AdmobManager::DestroyBannerAdmob)
        .Method("RequestRectangleBanner", &AdmobManager::RequestRectangleBanner)
        .Method("ShowRectangleBannerAdmob", &AdmobManager::ShowRectangleBannerAdmob)
        .Method("HideRectangleBannerAdmob", &AdmobManager::HideRectangleBannerAdmob)
        .Method("DestroyRectangleBannerAdmob", &AdmobManager::DestroyRectangleBannerAdmob)
        .Method("RequestCollapsibleBanner", &AdmobManager::RequestCollapsibleBanner)
        .Method("ShowCollapsibleBannerAdmob", &AdmobManager::ShowCollapsibleBannerAdmob)
        .Method("HideCollapsibleBannerAdmob", &AdmobManager::HideCollapsibleBannerAdmob)
        .Method("DestroyCollapsibleBannerAdmob", &AdmobManager::DestroyCollapsibleBannerAdmob)
        .Method("RequestInterstitial", &AdmobManager::RequestInterstitial)
        .Method("ShowInterstitialAdmob", &AdmobManager::ShowInterstitialAdmob)
        .Method("RequestRewardedAd", &AdmobManager::RequestRewardedAd)
        .Method("ShowRewardedAdmob", &AdmobManager::ShowRewardedAdmob)
        .Method("LoadAppOpenAd", &AdmobManager::LoadAppOpenAd)
        .Method("ShowAppOpenAdAdmob", &AdmobManager::ShowAppOpenAdAdmob)
        .Method("AppOpenToggle", &AdmobManager::AppOpenToggle);
}

// Exposes configuration and operations but not the running state: the retry counts, the showing
// flags, IsRewardedLoaded and giveReward have no name here, so data cannot preset them. The two
// platform::AdPosition members are not registered either, which leaves bannerPositionMax and
// mRecBannerPositionMax as the positions data can choose. The SDK callbacks, such as
// OnInterstitialLoadedEvent, cannot be bound from data for the same reason.
void RegisterMaxManager(platform::TypeRegistry& r) {
    r.Type<MaxManager>("MaxManager")
        .Field("adsManager", &MaxManager::adsManager)
        .Field("admobManager", &MaxManager::admobManager)
        .Field("MaxSdkKey", &MaxManager::MaxSdkKey)
        .Field("MaxInterstitialID", &MaxManager::MaxInterstitialID)
        .Field("MaxRewardedID", &MaxManager::MaxRewardedID)
        .Field("BannerAdUnitId", &MaxManager::BannerAdUnitId)
        .Field("bannerPositionMax", &MaxManager::bannerPositionMax)
        .Field("MRecAdUnitId", &MaxManager::MRecAdUnitId)
        .Field("AppOpenAdUnitId", &MaxManager::AppOpenAdUnitId)
        .Field("mRecBannerPositionMax", &MaxManager::mRecBannerPositionMax)
        .Method("InitializeMaxAds", &MaxManager::InitializeMaxAds)
        .Method("InitializeInterstitialAds", &MaxManager::InitializeInterstitialAds)
        .Method("LoadInterstitial", &MaxManager::LoadInterstitial)
        .Method("ShowInterstitialMax", &MaxManager::ShowInterstitialMax)
        .Method("InitializeRewardedAds", &MaxManager::InitializeRewardedAds)
        .Method("LoadRewardedAd", &MaxManager::LoadRewardedAd)
        .Method("ShowRewardedAdMax", &MaxManager::ShowRewardedAdMax)
        .Method("InitializeBannerAds", &MaxManager::InitializeBannerAds)
        .Method("ShowBannerMax", &MaxManager::ShowBannerMax)
        .Method("HideBannerMax", &MaxManager::HideBannerMax)
        .Method("DestroyBannerMax", &MaxManager::DestroyBannerMax)
        .Method("ToggleBannerVisibility", &MaxManager::ToggleBannerVisibility)
        .Method("InitializeMRecAds", &MaxManager::InitializeMRecAds)
        .Method("ShowMREC", &MaxManager::ShowMREC)
        .Method("HideMREC", &MaxManager::HideMREC)
        .Method("DestroyMREC", &MaxManager::DestroyMREC)
        .Method("ToggleMRecVisibility", &MaxManager::ToggleMRecVisibility)
        .Method("InitializeAppOpen", &MaxManager::InitializeAppOpen)
        .Method("ShowAppOpenAdMax", &MaxManager::ShowAppOpenAdMax)
        .Method("AppOpenToggle", &MaxManager::AppOpenToggle);
}

void RegisterAnalytics(platform::TypeRegistry& r) {
    r.Type<UmpManager>("UmpManager").Method("LoadForm", &UmpManager::LoadForm);
    r.Type<Data_Corvane>("Data_Corvane").Method("RewardedAdWatched", &Data_Corvane::RewardedAdWatched);
    r.Type<firebasecall>("firebasecall")
        .Method("Event", &firebasecall::Event)
        .Method("SendInternetConnectionEvent", &firebasecall::SendInternetConnectionEvent);
    r.Type<FirebaseRemoteConfiguration>("FirebaseRemoteConfiguration")
        .Method("StartRemoteConfig", &FirebaseRemoteConfiguration::StartRemoteConfig)
        .Method("GetRemoteData", &FirebaseRemoteConfiguration::GetRemoteData);
    // GA_Player_Pref_Test_1 names the store key of the variant. If data changes it after a variant
    // was stored, VariantKey looks under the new name and no longer finds the earlier choice.
    r.Type<RemoteAbTestingController>("RemoteAbTestingController")
        .Field("GA_Key_Test_1", &RemoteAbTestingController::GA_Key_Test_1)
        .Field("GA_Player_Pref_Test_1", &RemoteAbTestingController::GA_Player_Pref_Test_1)
        .Method("MyOnRemoteConfigsUpdateFunction", &RemoteAbTestingController::MyOnRemoteConfigsUpdateFunction);
    // Has neither fields nor methods registered, so data can name the component but finds nothing
    // to set or bind on it.
    r.Type<AnalyticsManager>("AnalyticsManager");
    // When data leaves customName out it stays empty, and OnEnable then reports the object's own
    // name.
    r.Type<SendCustomScreenEvent>("SendCustomScreenEvent").Field("customName", &SendCustomScreenEvent::customName);
}

void RegisterAdCallers(platform::TypeRegistry& r) {
    // The enum is nested in Adscaller_Corvane but registered under its bare name.
    // RepeatingIntersitial has a field of the same enum, so renumbering it would affect the data
    // of both components.
    r.Enum<Adscaller_Corvane::AdLocation>("AdLocation", {{"MaxInterstitial", 0}, {"AdmobInterstitial", 1}});
    // AdsCall is overloaded, so a plain member pointer would be ambiguous; the casts pick the
    // version without an argument and the one that takes a string. Both go in under the same name,
    // the second with its argument type spelled out.
    r.Type<Adscaller_Corvane>("Adscaller_Corvane")
        .Field("placement", &Adscaller_Corvane::placement)
        .Field("showFixedInterstitialType", &Adscaller_Corvane::showFixedInterstitialType)
        .Field("adLocation", &Adscaller_Corvane::adLocation)
        .Method("AdsCall", static_cast<void (Adscaller_Corvane::*)()>(&Adscaller_Corvane::AdsCall))
        .Method<std::string>("AdsCall",
                             static_cast<void (Adscaller_Corvane::*)(const std::string&)>(&Adscaller_Corvane::AdsCall))
        .Method("WaitToAdLoad", &Adscaller_Corvane::WaitToAdLoad);
    using R = RepeatingIntersitial;
    // The handle showAd, the counter and the ShowAd sequence are not exposed. Data starts a
    // countdown through StartShowingAd, which first stops an earlier run and checks the level. The
    // two show methods go straight to their adapter, without the wait or the countdown.
    r.Type<R>("RepeatingIntersitial")
        .Field("RepeatInterstitialTime", &R::RepeatInterstitialTime)
        .Field("showCounterTime", &R::showCounterTime)
        .Field("adLocation", &R::adLocation)
        .Field("AdCounter", &R::AdCounter)
        .Field("AdCounterText", &R::AdCounterText)
        .Field("adTexts", &R::adTexts)
        .Method<bool>("StartShowingAd", &R::StartShowingAd)
        .Method("ShowMaxInterstitial", &R::ShowMaxInterstitial)
        .Method("ShowAdmobInterstitial", &R::ShowAdmobInterstitial);
}

void RegisterConnectivityAndRating(platform::TypeRegistry& r) {
    r.Enum<InternetConnection>("InternetConnection", {{"Connected", 0}, {"NotConnected", 1}});
    r.Type<CheckInternet>("CheckInternet")
        .Field("PanelToShow", &CheckInternet::PanelToShow)
        .Field("waitTime", &CheckInternet::waitTime)
        .Method("FirstEvent", &CheckInternet::FirstEvent)
        .Method("Retry", &CheckInternet::Retry);
    // timeOut is the one member data can set here, and no method can be bound.
    r.Type<CheckInternetPing>("CheckInternetPing").Field("timeOut", &CheckInternetPing::timeOut);
    // Rate takes the star count, so the star buttons can share one method and pass their own
    // number. InitReview and LaunchReview return a Sequence and are not registered; data reaches
    // them through void methods such as RateAndReview, which start them as coroutines.
    // ShowPlayStoreRateUs also names WaitForRatePanel by string in its Invoke call, so a rename of
    // that method has to cover the string there and the one here.
    r.Type<RateUs>("RateUs")
        .Field("StarsAnimator", &RateUs::StarsAnimator)
        .Field("RateUsPanel", &RateUs::RateUsPanel)
        .Field("Pointer", &RateUs::Pointer)
        .Field("Stars", &RateUs::Stars)
        .Field("animator", &RateUs::animator)
        .Field("submitButton", &RateUs::submitButton)
        .Field("inputField", &RateUs::inputField)
        .Method<int>("Rate", &RateUs::Rate)
        .Method("AskForFeedBack", &RateUs::AskForFeedBack)
        .Method("OnPressingSubmitButton", &RateUs::OnPressingSubmitButton)
        .Method<std::string>("ActivateSubmitButton", &RateUs::ActivateSubmitButton)
        .Method("HidePanel", &RateUs::HidePanel)
        .Method("ShowPlayStoreRateUs", &RateUs::ShowPlayStoreRateUs)
        .Method("RateAndReview", &RateUs::RateAndReview)
        .Method("DirectlyOpen", &RateUs::DirectlyOpen)
        .Method("WaitForRatePanel", &RateUs::WaitForRatePanel);
}

}  // namespace

// RegisterEnums goes first, so its enums are known before the types that have fields of them. Asks
// that name one of these types have to be registered after this has run:
// RewardActions::RegisterAsk looks up the type and method in the registry and refuses an ask it
// cannot find there. A new helper has to be called from here, or its types stay unknown to data.
void RegisterServiceTypes(platform::TypeRegistry& registry) {
    RegisterEnums(registry);
    RegisterAdsManager(registry);
    RegisterAdmobManager(registry);
    RegisterMaxManager(registry);
    RegisterAnalytics(registry);
    RegisterAdCallers(registry);
    RegisterConnectivityAndRating(registry);
}

}  // namespace game
