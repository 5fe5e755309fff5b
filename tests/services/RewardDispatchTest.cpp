// Rewarded videos: the reward of the stored code is paid on the main thread on the frame
// after the SDK reports it, exactly once, with the toast and the reward reports; a video closed
// early pays nothing; codes without an action still show the toast and are reported; a code or
// an asking operation registered twice is reported and keeps its first registration, and an
// ask of an operation that does not exist is refused.
#include "GameServicesFixture.h"

#include "core/IKControll.h"
#include "economy/CoinsTween.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "services/AnalyticsManager.h"
#include "services/RewardActions.h"
#include "core/LevelPlayRewards.h"
#include "services/firebasecall.h"

#include <set>
#include <thread>

using namespace game;
using platform::Services;
using platform::Settings;

namespace {

// The constructor swaps whatever the action table held for one counting action under kCode, so a
// test sees a payment as a change of paid_. Some tests go through a whole ad (Started,
// ShowRewarded, then frames), while others set WatchVideoIndex and call GiveReward directly to
// check the dispatch alone. Tests of the game's own table clear this action first.
class RewardDispatchTest : public GameServicesFixture {
protected:
    RewardDispatchTest() {
        RewardActions::Clear();
        // The action captures this and the table is static, so the destructor must clear it or a
        // later payment would call into a destroyed fixture.
        RewardActions::Register(kCode, [this] {
            ++paid_;
            // mainThread_ is taken when the fixture is constructed, on the thread that also runs
            // the test body and its frames.
            onMainThread_ = std::this_thread::get_id() == mainThread_;
        });
    }
    ~RewardDispatchTest() override { RewardActions::Clear(); }

    static constexpr RewardCode kCode = RewardCode::MultipleReward;

    // The flag is already true when the rig is created and stays so through the 1.5 seconds of
    // frames, so a test gets back a rig that has had time to start.
    AdsRig Started() {
        AdsManager::RemoteConfigFetched = true;
        AdsRig rig = AdsRig::Create();
        rig.ads->gameObject().AddComponent<firebasecall>();
        Run(1.5f);
        return rig;
    }
    // Frames until the ad overlay has closed; the ad's callbacks reach the game next frame.
    void UntilAdCloses() {
        // The 600-frame limit turns an overlay that never closes into a failed assertion instead
        // of an endless loop. The loop stops on the very frame the overlay is gone, which lets the
        // caller look at the state before the callbacks arrive.
        for (int i = 0; i < 600 && Services::adOverlay().showing(); ++i) Frames(1);
        ASSERT_FALSE(Services::adOverlay().showing());
    }
    static std::optional<std::string> Toast() { return platform::Device::toast().Current(); }
    // The whole text must match, so a changed word or number in a message fails the test.
    static bool ErrorLine(const std::string& text) {
        for (const auto& r : platform::Log::Records("error"))
            if (r["text"] == text) return true;
        return false;
    }

    int paid_ = 0;
    bool onMainThread_ = false;
    std::thread::id mainThread_ = std::this_thread::get_id();
};

TEST_F(RewardDispatchTest, TheRewardIsPaidOnTheFrameAfterTheSdkReportsItAndOnlyOnce) {
    for (AdPriority priority : {AdPriority::AdmobAds, AdPriority::MaxAds}) {
        // The loop repeats the full scenario once for each ad priority. paid_ belongs to the
        // fixture, not to the world, so it is zeroed by hand.
        FreshWorld();
        paid_ = 0;
        AdsRig rig = Started();
        rig.ads->rewardedAdPriority = priority;
        Data_Corvane::WatchVideoIndex = int(kCode);
        rig.ads->ShowRewarded("complete_multiple_reward");
        // The label names the SDK expected to serve the ad. It is also the network in the ad
        // report and the outer key of the custom event, for example
        // {"first":{"rewarded":"complete_multiple_reward"}}.
        std::string label = priority == AdPriority::AdmobAds ? "first" : "mediation";
        UntilAdCloses();
        // Checking on both sides of a single frame pins the delay: nothing is paid or shown when
        // the overlay closes, and both have happened one frame later.
        EXPECT_EQ(paid_, 0) << label;
        EXPECT_FALSE(Toast()) << label;
        Frames(1);
        EXPECT_EQ(paid_, 1) << label;
        EXPECT_TRUE(onMainThread_) << label;
        EXPECT_EQ(Toast(), "Reward Recieved") << label;
        // Two more seconds of frames would expose a second payment. The stored code is still set
        // afterwards, so paying once does not rely on the code being cleared.
        Run(2.0f);
        EXPECT_EQ(paid_, 1) << label;
        EXPECT_EQ(Data_Corvane::WatchVideoIndex, int(kCode)) << label;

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
    // With the close button available after 0.1 seconds, the Close call one second into the video
    // is accepted.
    Settings::Set("ads.closeButtonDelay", 0.1);
    AdsRig rig = Started();
    rig.ads->rewardedAdPriority = AdPriority::AdmobAds;
    Data_Corvane::WatchVideoIndex = int(kCode);
    rig.ads->ShowRewarded("skip_level_3");
    Run(1.0f);
    ASSERT_TRUE(Services::adOverlay().Close());
    // These extra frames give a late reward time to show up before the checks that there was none.
    Run(2.0f);
    EXPECT_EQ(paid_, 0);
    EXPECT_FALSE(Toast());
    EXPECT_EQ(AdEvents("first", "rewardEarned", "rewarded"), 0);
}

TEST_F(RewardDispatchTest, CodesWithoutAnActionStillShowTheToastAndAreReported) {
    // 0 and 28 lie just outside the codes 1 to 27. 16 is a real code, but only kCode has an action
    // in this fixture, so its message carries a name.
    const struct {
        int code;
        const char* error;
    } cases[] = {
        {0, "reward code 0 (no reward code): no action, nothing paid"},
        {16, "reward code 16 (ParachuteMoney): no action, nothing paid"},
        {28, "reward code 28 (no reward code): no action, nothing paid"},
    };
    for (const auto& c : cases) {
        paid_ = 0;
        Data_Corvane::WatchVideoIndex = c.code;
        Data_Corvane::GiveReward();
        EXPECT_EQ(paid_, 0) << c.code;
        EXPECT_EQ(Toast(), "Reward Recieved") << c.code;
        EXPECT_TRUE(ErrorLine(c.error)) << c.code;
    }
    EXPECT_EQ(platform::Log::ErrorCount(), 3);
    EXPECT_FALSE(RewardActions::Has(RewardCode(28)));
    // Registering under a value that is no code is refused too, and adds the fourth error to the
    // three from the loop.
    RewardActions::Register(RewardCode(28), [] {});
    EXPECT_FALSE(RewardActions::Has(RewardCode(28)));
    EXPECT_EQ(platform::Log::ErrorCount(), 4);
}

TEST_F(RewardDispatchTest, MistakenRegistrationsAreReportedAndRefused) {
    int second = 0;
    RewardActions::Register(kCode, [&second] { ++second; });
    EXPECT_TRUE(ErrorLine("reward code 2 (MultipleReward): registered twice, the second action is refused"));
    Data_Corvane::WatchVideoIndex = int(kCode);
    Data_Corvane::GiveReward();
    EXPECT_EQ(paid_, 1);
    EXPECT_EQ(second, 0);

    // The first ask is accepted without an error. The second names the same operation with another
    // code, so it is refused and AskedBy keeps returning the first code.
    RewardActions::RegisterAsk("RewardBar", "VideoMultipleReward", RewardCode::MultipleReward);
    RewardActions::RegisterAsk("RewardBar", "VideoMultipleReward", RewardCode::SkipLevel);
    EXPECT_TRUE(ErrorLine(
        "RewardBar.VideoMultipleReward asks for reward code 2 (MultipleReward) already, reward code 12 (SkipLevel) is "
        "refused"));
    EXPECT_EQ(RewardActions::AskedBy("RewardBar", "VideoMultipleReward"), RewardCode::MultipleReward);
    EXPECT_EQ(RewardActions::AskedBy("RewardBar", "Get1xReward"), std::nullopt);

    // The trailing "s" makes this an operation nobody registered, so no ask is stored for it.
    RewardActions::RegisterAsk("RewardBar", "VideoMultipleRewards", RewardCode::MultipleReward);
    EXPECT_TRUE(ErrorLine(
        "RewardBar.VideoMultipleRewards is no registered operation, its ask for reward code 2 (MultipleReward) is "
        "refused"));
    EXPECT_EQ(RewardActions::AskedBy("RewardBar", "VideoMultipleRewards"), std::nullopt);
    // One error for each refusal: the second action, the second ask and the unknown operation.
    EXPECT_EQ(platform::Log::ErrorCount(), 3);
}

TEST_F(RewardDispatchTest, TheGameTableWiresTheCodesWhoseOwnersExistAndSkipsAMissingOwner) {
    // The game table registers kCode itself, so the counting action has to go first or that
    // registration would be refused as a duplicate.
    RewardActions::Clear();
    RegisterLevelPlayRewards();
    const std::set<RewardCode> wired = {
        RewardCode::MultipleReward, RewardCode::SpecialReward,  RewardCode::SkipLevel, RewardCode::SpecialLevel,
        RewardCode::ParachuteMoney, RewardCode::BonusLevel,     RewardCode::GolfStick, RewardCode::SpecialMission,
        RewardCode::TreasureBox,    RewardCode::BaseballBat};
    std::vector<RewardCode> missing;
    for (RewardCode code : AllRewardCodes()) {
        EXPECT_EQ(RewardActions::Has(code), wired.count(code) != 0) << int(code);
        if (!wired.count(code)) {
            missing.push_back(code);
            continue;
        }
        Data_Corvane::WatchVideoIndex = int(code);
        Data_Corvane::GiveReward();
        EXPECT_EQ(Toast(), "Reward Recieved") << int(code);
    }
    // Ten of the 27 codes are wired, which leaves 17. Missing must list them in the order of
    // AllRewardCodes, because the vectors are compared element by element.
    EXPECT_EQ(RewardActions::Missing(), missing);
    // An absent owner is only noted in the dev log. The payment is skipped, the toast still
    // appears, and no error is counted.
    EXPECT_TRUE(DevLine("Reward code 12 (SkipLevel): no level controller"));
    EXPECT_EQ(platform::Log::ErrorCount(), 0);
}

TEST_F(RewardDispatchTest, TheGolfStickAndTheTreasureBoxArePaidInPlace) {
    using platform::GameObject;
    RewardActions::Clear();
    RegisterLevelPlayRewards();
    GameObject* holder = GameObject::Create("Controller");
    holder->SetActive(false);
    auto* controller = holder->AddComponent<IKControll>();
    IKControll::instance = controller;
    controller->TryPowerPanel = GameObject::Create("TryPowerPanel");
    controller->player = GameObject::Create("Player");
    controller->player->SetActive(false);
    auto* body = controller->player->AddComponent<platform::Rigidbody>();
    // The controller is handed only the inactive root of this panel. The label and the coin flight
    // are its children, and the treasure box payment must fill in both and show the root.
    GameObject* congrats = GameObject::Create("Congrats");
    congrats->SetActive(false);
    auto* label = GameObject::Create("Label", &congrats->transform())->AddComponent<platform::Text>();
    auto* flight = GameObject::Create("Flight", &congrats->transform())->AddComponent<CoinsTween>();
    controller->CongratsText = congrats;
    int prop = -1;
    // The listener refers to the local prop, so it must be removed before the test returns. The -1
    // start value shows whether the event was raised.
    auto token = IKControll::ChangePropsOnCharcter.Add([&prop](int p) { prop = p; });
    // Starting frozen makes the later check for 1 prove that the payment sets the game running
    // again.
    platform::Time::timeScale = 0.0f;

    // 21 is the golf stick. Its prop number 4 must arrive both in usingSpecialStick and through
    // the event.
    Data_Corvane::WatchVideoIndex = 21;
    Data_Corvane::GiveReward();
    EXPECT_FALSE(controller->TryPowerPanel->activeSelf());
    EXPECT_EQ(platform::Time::timeScale, 1.0f);
    EXPECT_EQ(Data_Corvane::usingSpecialStick, 4);
    EXPECT_EQ(body->constraints(), platform::RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(prop, 4);

    // The first payment hid the panel, so it is shown again; otherwise the next check would pass
    // without the treasure box doing anything.
    controller->TryPowerPanel->SetActive(true);
    Data_Corvane::WatchVideoIndex = 26;
    Data_Corvane::GiveReward();
    EXPECT_FALSE(controller->TryPowerPanel->activeSelf());
    EXPECT_EQ(label->text, "You got 200 cash in a treasure box");
    EXPECT_EQ(flight->AmountToAdd, 200);
    EXPECT_TRUE(congrats->activeSelf());

    IKControll::ChangePropsOnCharcter.Remove(token);
}

}  // namespace
