// Rewarded videos: the reward of the stored code is paid on the main thread on the frame
// after the SDK reports it, exactly once, with the toast and the reward reports; a video closed
// early pays nothing; codes without an action still show the toast.
#include "GameServicesFixture.h"

#include "core/IKControll.h"
#include "economy/CoinsTween.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "services/AnalyticsManager.h"
#include "core/LevelRewardActions.h"
#include "services/firebasecall.h"

#include <thread>

using namespace game;
using platform::Services;
using platform::Settings;

namespace {

class RewardDispatchTest : public GameServicesFixture {
protected:
    RewardDispatchTest() {
        Data_Corvane::SetRewardAction(kCode, [this] {
            ++paid_;
            onMainThread_ = std::this_thread::get_id() == mainThread_;
        });
    }
    ~RewardDispatchTest() override { Data_Corvane::SetRewardAction(kCode, nullptr); }

    static constexpr int kCode = 2;

    AdsRig Started() {
        AdsManager::RemoteConfigFetched = true;
        AdsRig rig = AdsRig::Create();
        rig.ads->gameObject().AddComponent<firebasecall>();
        Run(1.5f);
        return rig;
    }
    // Frames until the ad overlay has closed; the ad's callbacks reach the game next frame.
    void UntilAdCloses() {
        for (int i = 0; i < 600 && Services::adOverlay().showing(); ++i) Frames(1);
        ASSERT_FALSE(Services::adOverlay().showing());
    }
    static std::optional<std::string> Toast() { return platform::Device::toast().Current(); }

    int paid_ = 0;
    bool onMainThread_ = false;
    std::thread::id mainThread_ = std::this_thread::get_id();
};

TEST_F(RewardDispatchTest, TheRewardIsPaidOnTheFrameAfterTheSdkReportsItAndOnlyOnce) {
    for (AdPriority priority : {AdPriority::AdmobAds, AdPriority::MaxAds}) {
        FreshWorld();
        paid_ = 0;
        AdsRig rig = Started();
        rig.ads->rewardedAdPriority = priority;
        Data_Corvane::WatchVideoIndex = kCode;
        rig.ads->ShowRewarded("complete_multiple_reward");
        std::string label = priority == AdPriority::AdmobAds ? "first" : "mediation";
        UntilAdCloses();
        EXPECT_EQ(paid_, 0) << label;
        EXPECT_FALSE(Toast()) << label;
        Frames(1);
        EXPECT_EQ(paid_, 1) << label;
        EXPECT_TRUE(onMainThread_) << label;
        EXPECT_EQ(Toast(), "Reward Recieved") << label;
        Run(2.0f);
        EXPECT_EQ(paid_, 1) << label;
        EXPECT_EQ(Data_Corvane::WatchVideoIndex, kCode) << label;

        auto events = Analytics("event-analytics");
        EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const auto& r) {
            return r.value("name", "") == "rewarded_complete_multiple_reward";
        })) << label;
        auto ad = Analytics("game-analytics").back();
        EXPECT_EQ(ad["call"], "ad") << label;
        EXPECT_EQ(ad["adType"], "RewardedVideo") << label;
        EXPECT_EQ(ad["network"], label) << label;
        EXPECT_EQ(ad["placement"], "complete_multiple_reward") << label;
        auto custom = Analytics("custom-events");
        EXPECT_TRUE(std::any_of(custom.begin(), custom.end(), [&](const auto& r) {
            return r.value("json", "") == "{\"" + label + "\":{\"rewarded\":\"complete_multiple_reward\"}}";
        })) << label;
    }
}

TEST_F(RewardDispatchTest, AVideoClosedEarlyPaysNothing) {
    Settings::Set("ads.closeButtonDelay", 0.1);
    AdsRig rig = Started();
    rig.ads->rewardedAdPriority = AdPriority::AdmobAds;
    Data_Corvane::WatchVideoIndex = kCode;
    rig.ads->ShowRewarded("skip_level_3");
    Run(1.0f);
    ASSERT_TRUE(Services::adOverlay().Close());
    Run(2.0f);
    EXPECT_EQ(paid_, 0);
    EXPECT_FALSE(Toast());
    EXPECT_EQ(AdEvents("first", "rewardEarned", "rewarded"), 0);
}

TEST_F(RewardDispatchTest, CodesWithoutAnActionStillShowTheToast) {
    for (int code : {0, 16, 28}) {
        paid_ = 0;
        Data_Corvane::WatchVideoIndex = code;
        Data_Corvane::GiveReward();
        EXPECT_EQ(paid_, 0) << code;
        EXPECT_EQ(Toast(), "Reward Recieved") << code;
    }
    EXPECT_FALSE(Data_Corvane::HasRewardAction(28));
    Data_Corvane::SetRewardAction(28, [] {});
    EXPECT_FALSE(Data_Corvane::HasRewardAction(28));
    EXPECT_EQ(platform::Log::ErrorCount(), 1);
}

TEST_F(RewardDispatchTest, TheGameTableWiresTheCodesWhoseOwnersExistAndSkipsAMissingOwner) {
    RegisterLevelRewardActions();
    for (int code = Data_Corvane::kFirstRewardCode; code <= Data_Corvane::kLastRewardCode; ++code) {
        bool wired = code == 2 || code == 6 || code == 12 || code == 15 || code == 16 || code == 18 || code == 21 ||
                     code == 22 || code == 26 || code == 27;
        EXPECT_EQ(Data_Corvane::HasRewardAction(code), wired) << code;
        if (!wired) continue;
        Data_Corvane::WatchVideoIndex = code;
        Data_Corvane::GiveReward();
        EXPECT_EQ(Toast(), "Reward Recieved") << code;
    }
    EXPECT_TRUE(DevLine("Reward code 12: no level controller"));
    EXPECT_EQ(platform::Log::ErrorCount(), 0);
    for (int code = Data_Corvane::kFirstRewardCode; code <= Data_Corvane::kLastRewardCode; ++code)
        Data_Corvane::SetRewardAction(code, nullptr);
}

TEST_F(RewardDispatchTest, TheGolfStickAndTheTreasureBoxArePaidInPlace) {
    using platform::GameObject;
    RegisterLevelRewardActions();
    GameObject* holder = GameObject::Create("Controller");
    holder->SetActive(false);
    auto* controller = holder->AddComponent<IKControll>();
    IKControll::instance = controller;
    controller->TryPowerPanel = GameObject::Create("TryPowerPanel");
    controller->player = GameObject::Create("Player");
    controller->player->SetActive(false);
    auto* body = controller->player->AddComponent<platform::Rigidbody>();
    GameObject* congrats = GameObject::Create("Congrats");
    congrats->SetActive(false);
    auto* label = GameObject::Create("Label", &congrats->transform())->AddComponent<platform::Text>();
    auto* flight = GameObject::Create("Flight", &congrats->transform())->AddComponent<CoinsTween>();
    controller->CongratsText = congrats;
    int prop = -1;
    auto token = IKControll::ChangePropsOnCharcter.Add([&prop](int p) { prop = p; });
    platform::Time::timeScale = 0.0f;

    Data_Corvane::WatchVideoIndex = 21;
    Data_Corvane::GiveReward();
    EXPECT_FALSE(controller->TryPowerPanel->activeSelf());
    EXPECT_EQ(platform::Time::timeScale, 1.0f);
    EXPECT_EQ(Data_Corvane::usingSpecialStick, 4);
    EXPECT_EQ(body->constraints(), platform::RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(prop, 4);

    controller->TryPowerPanel->SetActive(true);
    Data_Corvane::WatchVideoIndex = 26;
    Data_Corvane::GiveReward();
    EXPECT_FALSE(controller->TryPowerPanel->activeSelf());
    EXPECT_EQ(label->text, "You got 200 cash in a treasure box");
    EXPECT_EQ(flight->AmountToAdd, 200);
    EXPECT_TRUE(congrats->activeSelf());

    IKControll::ChangePropsOnCharcter.Remove(token);
    for (int code = Data_Corvane::kFirstRewardCode; code <= Data_Corvane::kLastRewardCode; ++code)
        Data_Corvane::SetRewardAction(code, nullptr);
}

}  // namespace
