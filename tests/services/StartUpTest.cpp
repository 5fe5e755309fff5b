// The start-up object as the game data builds it: the services start in order
// (dependency check, remote fetch and activation, both SDKs, an app-open attempt five
// seconds later) and survive scene loads.
#include "GameServicesFixture.h"

#include "shell/SoundManager.h"
#include "services/firebasecall.h"

using namespace game;
using platform::Log;
using platform::SceneManager;

namespace {

class StartUpTest : public GameServicesFixture {
protected:
    StartUpTest() {
        SceneManager::SetBuildScenes({"ServicesDemo", "Demo"}, "ServicesDemo");
        SceneManager::LoadSceneNow("ServicesDemo");
    }
    // Game time of the first run-log record that matches.
    static double FirstTime(const std::function<bool(const nlohmann::json&)>& match) {
        for (const auto& r : Log::Records())
            if (match(r)) return r["t"];
        return -1.0;
    }
};

TEST_F(StartUpTest, ServicesStartInOrderAndAskForAnAppOpenAdFiveSecondsAfterTheSdks) {
    Run(7.0f);
    double check = FirstTime([](const auto& r) { return r["kind"] == "analytics" && r["call"] == "checkDependencies"; });
    double fetch = FirstTime([](const auto& r) { return r["kind"] == "remoteConfig" && r["call"] == "fetch"; });
    double activate = FirstTime([](const auto& r) { return r["kind"] == "remoteConfig" && r["call"] == "activate"; });
    auto initialize = [](const char* sdk) {
        return FirstTime([sdk](const auto& r) { return r["kind"] == "ads" && r["event"] == "initialize" && r["sdk"] == sdk; });
    };
    double first = initialize("first");
    double mediation = initialize("mediation");
    std::vector<double> appOpen;
    for (const auto& r : Log::Records("dev"))
        if (r["text"] == "App open ad requested") appOpen.push_back(r["t"]);

    EXPECT_GT(check, 0.0);
    EXPECT_GT(fetch, check);
    EXPECT_GT(activate, fetch);
    EXPECT_GE(first, activate);
    EXPECT_GE(mediation, activate);
    ASSERT_EQ(appOpen.size(), 2u);  // one from the first frame, one after the remote values
    EXPECT_NEAR(appOpen[1] - first, 5.0, 0.02);
    EXPECT_TRUE(AdsManager::RemoteConfigFetched);
    EXPECT_TRUE(AdsManager::AdmobInitialized && AdsManager::MaxInitialized);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(StartUpTest, ServicesSurviveASceneLoad) {
    Run(0.5f);
    SceneManager::LoadScene("Demo");
    Frames(2);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "Demo");
    EXPECT_TRUE(AdsManager::Instance);
    EXPECT_TRUE(SoundManager::instance);
    EXPECT_TRUE(VibrationsManager::instance);
    EXPECT_TRUE(Data_Corvane::instance);
    EXPECT_TRUE(firebasecall::Instance);
    Run(2.0f);
    EXPECT_TRUE(AdsManager::RemoteConfigFetched);
}

}  // namespace
