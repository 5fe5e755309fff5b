// Remote configuration decides the ad set-up before the SDKs start: the defaults on a
// normal and a low-memory device, server values, failed fetches that keep the ads off,
// unavailable analytics that never fetch, and the A/B-test variant.
#include "GameServicesFixture.h"

#include "shell/StoreKeys.h"
#include "services/FirebaseRemoteConfiguration.h"
#include "services/RemoteAbTestingController.h"
#include "services/firebasecall.h"

#include <fstream>

using namespace game;
using platform::ProgressStore;
using platform::Settings;

namespace {

// Settings that steer the fetch, such as the memory size, the outcome or the values file, have to
// be set before StartUp, because StartUp runs the whole fetch. In table tests they also have to
// come after FreshWorld, which clears them.
class RemoteConfigTest : public GameServicesFixture {
protected:
    // The ads facade with its adapters and the analytics bootstrap with remote configuration.
    AdsRig StartUp() {
        // The ads objects are created first, so they exist when the fetched configuration is
        // applied to them.
        AdsRig rig = AdsRig::Create();
        platform::GameObject* analytics = platform::GameObject::Create("Analytics");
        analytics->AddComponent<FirebaseRemoteConfiguration>();
        analytics->AddComponent<firebasecall>();
        // Long enough for the dependency check and then the fetch to finish; the tests read the
        // results straight after.
        Run(2.5f);
        return rig;
    }
    void ServerValues(const nlohmann::json& values) {
        std::string path = ::testing::TempDir() + "remote_values.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is handed over.
        std::ofstream(path) << values.dump();
        Settings::Set("remoteConfig.file", path);
    }
};

TEST_F(RemoteConfigTest, DefaultsApplyOnANormalAndALowMemoryDevice) {
    struct Case {
        int memoryMB;
        AdPriority interstitialAndRewarded;
        bool mediationStarted;
    };
    // 4096 MB stands for the normal device and 2048 MB for the low-memory one; the banner check
    // below puts the limit between them at 2500. The low-memory device uses AdMob for all formats
    // and never starts the mediation SDK.
    for (const Case& c : {Case{4096, AdPriority::MaxAds, true}, Case{2048, AdPriority::AdmobAds, false}}) {
        FreshWorld();
        Settings::Set("device.memoryMB", c.memoryMB);
        AdsRig rig = StartUp();
        std::string label = std::to_string(c.memoryMB) + " MB";
        EXPECT_TRUE(AdsManager::RemoteConfigFetched) << label;
        EXPECT_EQ(rig.ads->MetaAfterLevel, 0) << label;
        EXPECT_TRUE(AdsManager::canShowBanner) << label;
        // One check covers four flags: if any of them is on, the whole expression is true and the
        // test fails.
        EXPECT_FALSE(AdsManager::canShowInterstitial || AdsManager::canShowMrec || AdsManager::canShowCollapsible ||
                     AdsManager::canShowAppOpen)
            << label;
        EXPECT_EQ(rig.ads->bannerAdPriority, c.memoryMB < 2500 ? AdPriority::AdmobAds : AdPriority::MaxAds) << label;
        EXPECT_EQ(rig.ads->interstitialAdPriority, c.interstitialAndRewarded) << label;
        EXPECT_EQ(rig.ads->rewardedAdPriority, c.interstitialAndRewarded) << label;
        EXPECT_EQ(rig.ads->mRecAdPriority, AdPriority::AdmobAds) << label;
        EXPECT_EQ(rig.ads->appOpenAdPriority, AdPriority::AdmobAds) << label;
        EXPECT_TRUE(AdsManager::AdmobInitialized) << label;
        EXPECT_EQ(AdsManager::MaxInitialized, c.mediationStarted) << label;
        // Banners go to the mediation SDK, which is started only on the normal device.
        rig.ads->ShowBanner();
        Frames(1);
        EXPECT_EQ(AdEvents("mediation", "showBanner", "banner"), c.mediationStarted ? 1 : 0) << label;
    }
}

TEST_F(RemoteConfigTest, ServerValuesReplaceTheDefaults) {
    // The values come in mixed types on purpose: 2.9 is cut to 2, not rounded to 3, and both the
    // text "true" and the number 1 count as true. interstitialMax is not sent, so it keeps its
    // default of true.
    ServerValues({{"MetaAfterLevel", 2.9}, {"showInter", "true"}, {"rewardedMax", false}, {"showAppOpen", 1}});
    AdsRig rig = StartUp();
    EXPECT_EQ(rig.ads->MetaAfterLevel, 2);
    EXPECT_TRUE(AdsManager::canShowInterstitial);
    EXPECT_TRUE(AdsManager::canShowAppOpen);
    EXPECT_TRUE(AdsManager::interstitialMax);
    EXPECT_FALSE(AdsManager::rewardedMax);
    EXPECT_EQ(rig.ads->rewardedAdPriority, AdPriority::AdmobAds);
}

TEST_F(RemoteConfigTest, AFetchThatDoesNotSucceedKeepsTheSdksOff) {
    struct Case {
        const char* outcome;
        std::string linePrefix;  // empty: the fetch never answers
    };
    const Case cases[] = {{"failure", "Fetch failed for unknown reason"},
                          {"throttled", "Fetch throttled until "},
                          {"never", ""}};
    for (const Case& c : cases) {
        FreshWorld();
        Settings::Set("remoteConfig.outcome", c.outcome);
        StartUp();
        // Together with StartUp this gives the fetch 8.5 seconds, so a late start of the SDKs
        // would show up.
        Run(6.0f);
        EXPECT_FALSE(AdsManager::RemoteConfigFetched) << c.outcome;
        // Initialize records carry no format, and AdEvents reads a missing one as "". Counts
        // cannot be negative, so a sum of 0 means that neither SDK started.
        EXPECT_EQ(AdEvents("first", "initialize", "") + AdEvents("mediation", "initialize", ""), 0) << c.outcome;
        auto lines = platform::Log::Records("dev");
        bool fetchEnded = std::any_of(lines.begin(), lines.end(), [](const auto& r) {
            return r["text"] == "Fetch encountered an error.";
        });
        EXPECT_EQ(fetchEnded, !c.linePrefix.empty()) << c.outcome;
        // An empty prefix would match any line, so the unanswered fetch stops here.
        if (c.linePrefix.empty()) continue;
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const auto& r) {
            // rfind with position 0 tests whether the line starts with the prefix. The rest of the
            // line may vary, as after "Fetch throttled until ".
            return r["text"].template get<std::string>().rfind(c.linePrefix, 0) == 0;
        })) << c.outcome;
    }
}

TEST_F(RemoteConfigTest, UnavailableAnalyticsNeverFetch) {
    Settings::Set("analytics.dependencyStatus", 3);
    StartUp();
    // With this status the bootstrap stays uninitialized and no fetch is even attempted, unlike
    // the failed fetches above. The status itself is kept on the instance.
    EXPECT_TRUE(platform::Log::Records("remoteConfig").empty());
    EXPECT_FALSE(AdsManager::RemoteConfigFetched);
    EXPECT_EQ(firebasecall::Instance->dependencyStatus, 3);
    EXPECT_FALSE(firebasecall::Instance->firebaseInitialized);
}

TEST_F(RemoteConfigTest, AbVariantComesFromTheRemoteValue) {
    struct Case {
        nlohmann::json remote;
        bool readFails;
        int variant;
    };
    // "0" and a value that was never set give variant 0. Other text, such as "late", gives 1, and
    // so does a failed read, even when the stored value is "0".
    const Case cases[] = {{"0", false, 0}, {"1", false, 1}, {"late", false, 1}, {nullptr, false, 0}, {"0", true, 1}};
    for (const Case& c : cases) {
        FreshWorld();
        // For null the setting is left out altogether, which tests a missing value rather than a
        // stored null.
        if (!c.remote.is_null()) Settings::Set("analytics.remoteValues", {{"time", c.remote}});
        Settings::Set("analytics.remoteValuesFail", c.readFails);
        platform::GameObject::Create("AB")->AddComponent<RemoteAbTestingController>();
        // No case expects -1, so a variant that was never saved fails here. No frames run in
        // between, so the variant must be stored as soon as the component is added.
        EXPECT_EQ(keys::AbTestingTimeAds.GetOr(-1), c.variant) << c.remote << " " << c.readFails;
        EXPECT_EQ(Data_Corvane::timeInterstitial, c.variant) << c.remote;
    }
}

}  // namespace
