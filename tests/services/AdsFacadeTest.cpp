// The ads facade: priorities by device and switches, hand-over between the SDKs
// (never more than two), the app-open ad on start and on return from the background,
// interstitial pacing, the mediation SDK's load retries and the banner hand-offs.
#include "GameServicesFixture.h"

#include "shell/StoreKeys.h"

using namespace game;
using platform::Log;
using platform::ProgressStore;
using platform::Services;
using platform::Settings;

namespace {

// Exercises the facade from request to SDK record: which SDK is asked first, when the other one
// takes over, and how the shared static state in AdsManager follows. Started gives every format
// time to load; a test then sets priorities on the facade, makes requests and reads the log
// records or the banners on screen. Tests that watch the first seconds after the start create the
// SDKs themselves, because Started has already used up 1.5 seconds. Full-screen ads have to be
// watched to their end before their closing effects, such as returning banners, can be checked.
class AdsFacadeTest : public GameServicesFixture {
protected:
    // Both SDKs started with every remote switch on and every format loaded.
    AdsRig Started() {
        AdsManager::RemoteConfigFetched = true;
        AdsManager::canShowInterstitial = AdsManager::canShowMrec = true;
        AdsManager::canShowCollapsible = AdsManager::canShowAppOpen = true;
        keys::Level.Set(5);
        AdsRig rig = AdsRig::Create();
        Run(1.5f);
        return rig;
    }
    // Plays the full-screen ad on screen to its end and lets its callbacks arrive.
    void WatchToEnd() {
        // A full-screen ad lasts 5 seconds, so 6 leave time for the callbacks. The ASSERT returns
        // only from this helper: the calling test goes on after a failure.
        Run(6.0f);
        ASSERT_FALSE(Services::adOverlay().showing());
    }
};

TEST_F(AdsFacadeTest, PrioritiesFollowTheSwitchesUnlessTheDeviceIsLowOnMemory) {
    struct Case {
        int memoryMB;
        bool preferMediation;
        AdPriority expected;
    };
    // The third and fourth rows mark the limit: at 2499 MB the preference for the mediation SDK is
    // overruled, at 2500 it counts again.
    const Case cases[] = {{4096, true, AdPriority::MaxAds},
                          {4096, false, AdPriority::AdmobAds},
                          {2499, true, AdPriority::AdmobAds},
                          {2500, true, AdPriority::MaxAds}};
    for (const Case& c : cases) {
        FreshWorld();
        Settings::Set("device.memoryMB", c.memoryMB);
        // These flags are static, so they can be set before the facade exists; SetAdsPriorities
        // then turns them into the five priorities.
        AdsManager::bannerMax = AdsManager::interstitialMax = AdsManager::rewardedMax = c.preferMediation;
        AdsManager::mrecMax = AdsManager::appOpenMax = c.preferMediation;
        AdsRig rig = AdsRig::Create();
        rig.ads->SetAdsPriorities();
        for (AdPriority p : {rig.ads->bannerAdPriority, rig.ads->interstitialAdPriority, rig.ads->rewardedAdPriority,
                             rig.ads->mRecAdPriority, rig.ads->appOpenAdPriority})
            EXPECT_EQ(p, c.expected) << c.memoryMB << " MB, prefer mediation " << c.preferMediation;
    }
}

TEST_F(AdsFacadeTest, ARequestIsHandedOverOnceAndReachesAtMostTwoSdks) {
    struct Case {
        const char* format;
        AdPriority priority;
        bool firstLoaded;
        bool mediationLoaded;
        int firstShows;
        int mediationShows;
    };
    // In a row such as AdmobAds with only the mediation ad loaded, the preferred SDK has nothing
    // and the other one shows. With neither loaded the request must end after the second SDK;
    // handing it back again would go round without end.
    const Case cases[] = {
        {"rewarded", AdPriority::AdmobAds, false, true, 0, 1},
        {"rewarded", AdPriority::MaxAds, true, false, 1, 0},
        {"rewarded", AdPriority::AdmobAds, false, false, 0, 0},
        {"rewarded", AdPriority::MaxAds, false, false, 0, 0},
        {"interstitial", AdPriority::AdmobAds, false, true, 0, 1},
        {"interstitial", AdPriority::MaxAds, true, false, 1, 0},
        {"interstitial", AdPriority::AdmobAds, false, false, 0, 0},
        {"interstitial", AdPriority::MaxAds, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        FreshWorld();
        AdsRig rig = Started();
        std::string format = c.format;
        // The unit names are made of the SDK and the format, for example "first-rewarded", so the
        // format strings in the table must match them.
        if (!c.firstLoaded) Services::firstAds().Destroy("first-" + format);
        if (!c.mediationLoaded) Services::mediationAds().Destroy("mediation-" + format);
        // Starting up logged loads of its own; without this the load count below would include
        // them.
        Log::ClearRecords();
        if (format == "rewarded") {
            rig.ads->rewardedAdPriority = c.priority;
            rig.ads->ShowRewarded("handover");
        } else {
            rig.ads->interstitialAdPriority = c.priority;
            rig.ads->ShowInterstitial("handover");
        }
        Frames(1);
        std::string label = format + " priority " + std::to_string(int(c.priority));
        EXPECT_EQ(AdEvents("first", "show", format), c.firstShows) << label;
        EXPECT_EQ(AdEvents("mediation", "show", format), c.mediationShows) << label;
        // The first adapter asks for a new ad each time it is reached with nothing loaded: once at most.
        EXPECT_EQ(AdEvents("first", "load", format), c.firstLoaded ? 0 : 1) << label;
    }
}

TEST_F(AdsFacadeTest, AnOldAppOpenAdGoesToTheMediationSdkAndIsReplaced) {
    AdsRig rig = Started();
    rig.ads->appOpenAdPriority = AdPriority::AdmobAds;
    // Four hours make the first SDK's loaded ad too old to show. The mediation SDK's ad has aged
    // just as much but still shows, since the age limit applies to the first SDK only.
    platform::DateTime::SetClockOverride(platform::DateTime::UtcNow().AddHours(4.0));
    Log::ClearRecords();
    rig.ads->ShowAppOpenAd();
    Frames(1);
    EXPECT_EQ(AdEvents("first", "show", "appOpen"), 0);
    EXPECT_EQ(AdEvents("mediation", "show", "appOpen"), 1);
    // The outdated ad is not merely passed over: the refused request also loads a new one for next
    // time.
    EXPECT_EQ(AdEvents("first", "load", "appOpen"), 1);
}

TEST_F(AdsFacadeTest, AppOpenAdFiveSecondsAfterStartAndOnReturnButNotAfterAFullScreenAd) {
    AdsManager::RemoteConfigFetched = true;
    AdsManager::canShowAppOpen = AdsManager::canShowInterstitial = true;
    keys::Level.Set(5);
    // Started is not used, because the 5 seconds count from here: 4.9 must show nothing and 5.1
    // one ad.
    AdsRig rig = AdsRig::Create();
    rig.ads->appOpenAdPriority = AdPriority::AdmobAds;
    Run(4.9f);
    EXPECT_EQ(AdEvents("first", "show", "appOpen"), 0);
    Run(0.2f);
    EXPECT_EQ(AdEvents("first", "show", "appOpen"), 1);
    WatchToEnd();

    // Back from an interstitial: no app-open ad; the next return from the background shows one.
    rig.ads->interstitialAdPriority = AdPriority::AdmobAds;
    rig.ads->ShowInterstitial("level_end");
    WatchToEnd();
    // Leaving and coming back twice: the first return follows the interstitial and is let pass
    // without an ad, which also uses up the exemption, so the second return shows one.
    engine().SetApplicationPaused(true);
    engine().SetApplicationPaused(false);
    Frames(1);
    EXPECT_EQ(AdEvents("first", "show", "appOpen"), 1);
    engine().SetApplicationPaused(true);
    engine().SetApplicationPaused(false);
    Frames(1);
    EXPECT_EQ(AdEvents("first", "show", "appOpen"), 2);
}

TEST_F(AdsFacadeTest, TwoAppOpenRequestsWithinOneSecondShowOneAd) {
    AdsRig rig = Started();
    rig.ads->appOpenAdPriority = AdPriority::AdmobAds;
    // The first request closes the toggle for one second. The second, at 0.5, is refused; by 1.1
    // the toggle is open again.
    rig.ads->ShowAppOpenAd();
    Run(0.5f);
    rig.ads->ShowAppOpenAd();
    Frames(1);
    EXPECT_EQ(AdEvents("first", "show", "appOpen"), 1);
    EXPECT_FALSE(AdsManager::toggle);
    Run(0.6f);
    EXPECT_TRUE(AdsManager::toggle);
}

TEST_F(AdsFacadeTest, AnAppOpenAdHidesTheBannersAndBringsThemBack) {
    AdsRig rig = Started();
    // The two formats go to different SDKs, so the banner has to be hidden across SDKs and not
    // just within the one showing the ad.
    rig.ads->appOpenAdPriority = AdPriority::AdmobAds;
    rig.ads->bannerAdPriority = AdPriority::MaxAds;
    rig.ads->ShowBanner();
    Frames(1);
    ASSERT_EQ(Services::mediationAds().banners().size(), 1u);
    rig.ads->ShowAppOpenAd();
    Frames(1);
    EXPECT_TRUE(Services::mediationAds().banners().empty());
    // The flag stays true while no banner is on screen: it records that one is wanted, and tells
    // hidden for now from closed.
    EXPECT_TRUE(AdsManager::bannerShowing);
    WatchToEnd();
    EXPECT_EQ(Services::mediationAds().banners().size(), 1u);
}

TEST_F(AdsFacadeTest, InterstitialsArePacedInGameTime) {
    AdsRig rig = Started();
    rig.ads->interstitialAdPriority = AdPriority::AdmobAds;
    rig.ads->Adfrequancy = 10.0f;
    rig.ads->AdfrequancyTimer = 10.0f;
    rig.ads->ShowInterstitial("first");
    // The timer goes back to 0 as soon as the ad shows, before it has closed.
    EXPECT_EQ(rig.ads->AdfrequancyTimer, 0.0f);
    Run(5.5f);  // the ad closes after 5 seconds: the timer starts again from there
    float sinceClose = rig.ads->AdfrequancyTimer;
    EXPECT_NEAR(sinceClose, 0.5f, 0.05f);
    // With the time scale at 0, Run still steps the engine for 20 seconds but the timer must not
    // move.
    platform::Time::timeScale = 0.0f;
    Run(20.0f);
    EXPECT_EQ(rig.ads->AdfrequancyTimer, sinceClose);
    platform::Time::timeScale = 1.0f;
    // From 0.5 this reaches about 9.5, short of 10, so "too_soon" is refused; the refusal must not
    // reset the timer, or one more second would not be enough for "paced".
    Run(9.0f);
    rig.ads->ShowInterstitial("too_soon");
    Run(1.0f);
    rig.ads->ShowInterstitial("paced");
    Frames(1);
    EXPECT_EQ(AdEvents("first", "show", "interstitial"), 2);
}

TEST_F(AdsFacadeTest, FiveFailedInterstitialLoadsWaitThirtyTwoSecondsForTheNext) {
    // Set before the start, so that the very first load already fails.
    Settings::Set("ads.mediation.interstitial.fillRate", 0.0);
    AdsRig rig = Started();
    // Each gap is the 0.5 seconds a load takes to fail plus the wait: 2.5 + 4.5 + 8.5 + 16.5 +
    // 32.5 = 64.5 seconds from the first load to the sixth. With the 1.5 seconds in Started the
    // run covers that, and ends well before a seventh.
    Run(67.0f);  // the first load, then retries after 2, 4, 8, 16 and 32 seconds
    std::vector<double> loads;
    for (const auto& r : Log::Records("ads"))
        if (r["sdk"] == "mediation" && r.value("format", "") == "interstitial" && r["event"] == "load")
            loads.push_back(r["t"]);
    ASSERT_EQ(loads.size(), 6u);
    for (size_t i = 1; i < 6; ++i)
        EXPECT_NEAR(loads[i] - loads[i - 1], 0.5 + std::ldexp(1.0, int(i)), 0.05) << "retry " << i;
    // Six and not five, because the sixth load has failed as well by now.
    EXPECT_EQ(rig.max->interstitialRetryAttempt, 6);
}

TEST_F(AdsFacadeTest, AMediationBannerTakesOverOnlyWhileBannersGoToIt) {
    for (AdPriority priority : {AdPriority::MaxAds, AdPriority::AdmobAds}) {
        FreshWorld();
        AdsRig rig = Started();
        rig.ads->bannerAdPriority = priority;
        // The first SDK's banner is put up directly, whatever the priority, so that there is
        // something to take over when the mediation banner has loaded.
        rig.admob->ShowBannerAdmob();
        rig.max->InitializeBannerAds();
        Run(1.0f);
        bool toMediation = priority == AdPriority::MaxAds;
        EXPECT_EQ(AdsManager::bannerMaxShowing, toMediation);
        // Held in one local variable, so that begin() and end() below belong to the same list.
        auto banners = Services::firstAds().banners();
        bool firstBannerShown = std::any_of(banners.begin(), banners.end(),
                                            [](const auto& b) { return b.format == platform::AdFormat::Banner; });
        EXPECT_EQ(firstBannerShown, !toMediation);
    }
}

TEST_F(AdsFacadeTest, DestroyingTheCollapsibleBannerBringsTheBannerBackAndPreparesANewOne) {
    AdsRig rig = Started();
    rig.ads->ShowCollapsibleBanner();
    Frames(1);
    ASSERT_TRUE(AdsManager::collapsibleShowing);
    // Clears the records of the start and of the first collapsible banner, so each count below
    // belongs to the destroy call.
    Log::ClearRecords();
    rig.ads->DestroyCollapsibleBanner();
    Frames(1);
    EXPECT_FALSE(AdsManager::collapsibleShowing);
    EXPECT_EQ(AdEvents("mediation", "showBanner", "banner"), 1);
    EXPECT_EQ(AdEvents("first", "destroy", "collapsibleBanner"), 1);
    // Destroying and creating again happen in the same call, so a view is in place for the next
    // request, as the last check confirms.
    EXPECT_EQ(AdEvents("first", "createBanner", "collapsibleBanner"), 1);
    EXPECT_TRUE(AdmobManager::collapsibleBannerView);
}

TEST_F(AdsFacadeTest, ALowMemoryDeviceNeverStartsTheMediationSdkAndShowsNoBanner) {
    // Set before the SDKs are created, since the decision not to start the mediation SDK is made
    // during the start.
    Settings::Set("device.memoryMB", 2048);
    AdsManager::RemoteConfigFetched = true;
    AdsRig rig = AdsRig::Create();
    rig.ads->SetAdsPriorities();
    Run(1.5f);
    rig.ads->ShowBanner();
    Frames(1);
    EXPECT_FALSE(AdsManager::MaxInitialized);
    EXPECT_EQ(AdEvents("mediation", "initialize", ""), 0);
    // Both lists are checked: the banner must not go to the first SDK either, although that is
    // where low memory sends the priorities.
    EXPECT_TRUE(Services::mediationAds().banners().empty());
    EXPECT_TRUE(Services::firstAds().banners().empty());
}

TEST_F(AdsFacadeTest, RemovingAdsKeepsRewardedVideos) {
    AdsRig rig = Started();
    rig.ads->ShowBanner();
    Frames(1);
    Data_Corvane::RemoveAdsPurchased();
    Frames(1);
    EXPECT_EQ(keys::RemoveAds.Get(), 1);
    EXPECT_TRUE(Services::mediationAds().banners().empty());
    EXPECT_TRUE(DevLine("Remove-Ads Purchased"));
    // Asks the adapter directly, so it is its own RemoveAds check that stops the interstitial and
    // lets the rewarded video through.
    rig.admob->ShowInterstitialAdmob("after");
    rig.admob->ShowRewardedAdmob("after");
    Frames(1);
    EXPECT_EQ(AdEvents("first", "show", "interstitial"), 0);
    EXPECT_EQ(AdEvents("first", "show", "rewarded"), 1);
}

}  // namespace
