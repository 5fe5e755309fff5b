// The two ad SDK simulators: fill and latency, the full-screen show with its
// overlay, the reward on another thread, banners, failures and settings.
#include "ServicesFixture.h"

#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/services/AdSdkSimulator.h"

#include <atomic>
#include <thread>

using namespace platform;

namespace {

// Drives the two simulated ad SDKs through settings and hand-played frames, then compares the
// callbacks they raise with an expected trace. The fixture sets short latencies, Started brings an
// SDK up, Loaded fills one ad unit and Trace subscribes to a format's events. A frame drains the
// main-thread queue before it steps the services, so a callback posted during one frame's step is
// heard in the next frame. Both SDKs share one full-screen overlay, so an ad of one can block the
// other. The last test runs a real Engine instead of the fixture's frames.
constexpr double kDt = 0.125;  // exact in binary: latencies fall due on known frames

class AdSdkTest : public ServicesFixture {
protected:
    // The base class wipes the settings, so these values have to be written after it. In frames of
    // 0.125 s, initialisation takes 2, a load 4, the ad itself 8 and the close button 2.
    void SetUp() override {
        ServicesFixture::SetUp();
        Settings::Set("ads.initLatency", 0.25);
        Settings::Set("ads.loadLatency", 0.5);
        Settings::Set("ads.adLength", 1.0);
        Settings::Set("ads.closeButtonDelay", 0.25);
    }
    // Two frames reach the 0.25 s of latency and the third drains what was posted by then. The
    // same SDK is returned, so a test can start it and keep the reference in one statement.
    AdSdk& Started(AdSdk& sdk) {
        sdk.Initialize("app-key", {});
        Frames(3, kDt);
        EXPECT_TRUE(sdk.IsInitialized());
        return sdk;
    }
    // Four frames make up the 0.5 s latency and the fifth delivers the loaded callback. A failed
    // ASSERT_TRUE leaves just this helper; the calling test carries on. A test that calls Trace
    // afterwards will not find "loaded" in its trace.
    void Loaded(AdSdk& sdk, AdFormat format, const std::string& unit) {
        sdk.Load(format, unit);
        Frames(5, kDt);
        ASSERT_TRUE(sdk.IsReady(unit));
    }
    // Names of the callbacks in arrival order, "@worker" when off the main thread.
    void Trace(AdSdk& sdk, AdFormat format) {
        AdEvents& e = sdk.events(format);
        // The lock is needed because rewardEarned arrives on another thread. The current thread is
        // compared with the one that built the fixture, and the handlers below each hold their own
        // copy of this lambda.
        auto note = [this](std::string name) {
            std::lock_guard lock(mutex_);
            trace_.push_back(std::this_thread::get_id() == mainThread_ ? name : name + "@worker");
        };
        e.loaded.Add([=](const AdInfo&) { note("loaded"); });
        auto code = [](const AdError& err) { return " " + std::to_string(err.code); };
        e.loadFailed.Add([=](const AdInfo&, const AdError& err) { note("loadFailed" + code(err)); });
        e.shown.Add([=](const AdInfo&) { note("shown"); });
        e.impression.Add([=](const AdInfo&) { note("impression"); });
        e.paid.Add([=](const AdInfo&, const AdValue& v) {
            note("paid " + std::to_string(v.valueMicros) + " " + v.currency);
        });
        e.displayFailed.Add([=](const AdInfo&, const AdError& err) { note("displayFailed" + code(err)); });
        e.clicked.Add([=](const AdInfo&) { note("clicked"); });
        e.closed.Add([=](const AdInfo&) { note("closed"); });
        e.rewardEarned.Add([=](const AdInfo& info, const AdReward&) { note("reward " + info.placement); });
    }

    std::mutex mutex_;
    std::vector<std::string> trace_;
    std::thread::id mainThread_ = std::this_thread::get_id();
};

TEST_F(AdSdkTest, FillRateDecidesBetweenLoadedAndNoFill) {
    struct Case {
        double fill;
        // Null leaves the setting untouched, which gives the simulator's own no-fill code 3; the
        // 204 in the last row replaces it.
        nlohmann::json noFillCode;
        std::vector<std::string> expected;
        bool ready;
    };
    const std::vector<Case> cases = {
        {1.0, nullptr, {"loaded"}, true},
        {0.0, nullptr, {"loadFailed 3"}, false},
        {0.0, 204, {"loadFailed 204"}, false},
    };
    for (const auto& c : cases) {
        // Resets settings and services for the row, so Trace has to subscribe again on the new
        // SDK. The trace itself is not part of that reset, hence the clear.
        SetUp();
        trace_.clear();
        Settings::Set("ads.fillRate", c.fill);
        if (!c.noFillCode.is_null()) Settings::Set("ads.mediation.noFillCode", c.noFillCode);
        AdSdk& sdk = Started(Services::mediationAds());
        Trace(sdk, AdFormat::Interstitial);
        sdk.Load(AdFormat::Interstitial, "inter-unit");
        Frames(5, kDt);
        EXPECT_EQ(trace_, c.expected) << c.fill;
        EXPECT_EQ(sdk.IsReady("inter-unit"), c.ready);
    }
}

TEST_F(AdSdkTest, LoadAnswersAfterItsLatencyThroughTheNextFramesQueue) {
    AdSdk& sdk = Started(Services::firstAds());
    Trace(sdk, AdFormat::Rewarded);
    sdk.Load(AdFormat::Rewarded, "rewarded-unit");
    Frames(4, kDt);  // 0.5 s: due now, posted to the main thread
    EXPECT_TRUE(trace_.empty());
    // Readiness flips in the update where the load falls due, one frame before the callback is
    // heard.
    EXPECT_TRUE(sdk.IsReady("rewarded-unit"));
    Frame(kDt);
    EXPECT_EQ(trace_, std::vector<std::string>{"loaded"});
}

TEST_F(AdSdkTest, LoadingBeforeTheSdkIsInitialisedFails) {
    AdSdk& sdk = Services::firstAds();
    Trace(sdk, AdFormat::Interstitial);
    // Initialize has not been called here. The load is still answered through loadFailed, with a
    // code of its own, rather than being dropped silently.
    sdk.Load(AdFormat::Interstitial, "inter-unit");
    Frames(5, kDt);
    EXPECT_EQ(trace_, std::vector<std::string>{"loadFailed " + std::to_string(AdSdkSimulator::kErrorNotInitialized)});
}

TEST_F(AdSdkTest, RewardedWatchedToTheEndShowsThenClosesThenRewardsOnAnotherThread) {
    // Revenue is set in currency units and reported in millionths, so 0.0025 becomes 2500 in the
    // trace.
    Settings::Set("ads.revenue", 0.0025);
    AdSdk& sdk = Started(Services::mediationAds());
    Loaded(sdk, AdFormat::Rewarded, "rewarded-unit");
    Trace(sdk, AdFormat::Rewarded);
    sdk.Show("rewarded-unit", "double_daily_reward");
    AdOverlay& overlay = Services::adOverlay();
    EXPECT_TRUE(overlay.showing());
    EXPECT_EQ(overlay.format(), AdFormat::Rewarded);
    EXPECT_FALSE(sdk.IsReady("rewarded-unit"));
    Frames(9, kDt);  // 1 s of countdown, then the queue
    EXPECT_FALSE(overlay.showing());
    // The reward comes after the close and from a worker thread, so more frames are played before
    // the trace is compared.
    Frames(20, kDt);
    EXPECT_EQ(trace_, (std::vector<std::string>{"shown", "impression", "paid 2500 USD", "closed",
                                                "reward double_daily_reward@worker"}));
    std::vector<std::string> logged;
    // Unlike the trace, the run log also covers the load, because Trace subscribed after Loaded.
    // The default passed to value() lets records without a unit drop out of the filter.
    for (const auto& r : Log::Records("ads"))
        if (r.value("unit", "") == "rewarded-unit") logged.push_back(r["event"]);
    EXPECT_EQ(logged, (std::vector<std::string>{"load", "loaded", "show", "shown", "impression", "paid", "closed",
                                                "rewardEarned"}));
}

TEST_F(AdSdkTest, ARewardedAdClosedEarlyPaysNothingAndItsCloseButtonWaitsForItsDelay) {
    AdSdk& sdk = Started(Services::firstAds());
    Loaded(sdk, AdFormat::Rewarded, "rewarded-unit");
    Trace(sdk, AdFormat::Rewarded);
    sdk.Show("rewarded-unit", "skip_level_3");
    AdOverlay& overlay = Services::adOverlay();
    // One frame is 0.125 s, short of the 0.25 s delay, so Close refuses and returns false. The
    // second frame reaches the delay exactly, and the countdown then stands at 1.0 - 0.25 = 0.75
    // s.
    Frame(kDt);
    EXPECT_FALSE(overlay.closeEnabled());
    EXPECT_FALSE(overlay.Close());
    Frame(kDt);
    EXPECT_TRUE(overlay.closeEnabled());
    EXPECT_DOUBLE_EQ(overlay.countdown(), 0.75);
    EXPECT_TRUE(overlay.Close());
    Frames(20, kDt);
    // No reward follows the close, even after 20 more frames. The 1000 millionths are the default
    // revenue, as this test sets none.
    EXPECT_EQ(trace_, (std::vector<std::string>{"shown", "impression", "paid 1000 USD", "closed"}));
}

TEST_F(AdSdkTest, WithoutAutoCloseTheAdWaitsForTheCloseButtonAndClicksAreReported) {
    AdSdk& sdk = Started(Services::firstAds());
    Loaded(sdk, AdFormat::Interstitial, "inter-unit");
    Trace(sdk, AdFormat::Interstitial);
    AdOverlay& overlay = Services::adOverlay();
    overlay.SetAutoClose(false);
    sdk.Show("inter-unit", "level_end");
    overlay.Click();
    // Forty frames are 5 s, well past the 1 s ad, so an overlay that closed by itself would be
    // gone by now. After Close, one more frame is needed to drain the closed callback.
    Frames(40, kDt);
    EXPECT_TRUE(overlay.showing());
    EXPECT_TRUE(overlay.watchedToEnd());
    EXPECT_TRUE(overlay.Close());
    Frame(kDt);
    EXPECT_EQ(trace_, (std::vector<std::string>{"shown", "impression", "paid 1000 USD", "clicked", "closed"}));
}

TEST_F(AdSdkTest, ShowingWhatCannotBeShownReportsDisplayFailed) {
    AdSdk& first = Started(Services::firstAds());
    AdSdk& mediation = Started(Services::mediationAds());
    Trace(mediation, AdFormat::Interstitial);

    mediation.Load(AdFormat::Interstitial, "still-loading");
    // Shown straight after its Load, before any latency has passed, so the unit is not ready yet.
    mediation.Show("still-loading");
    Frame(kDt);
    Loaded(mediation, AdFormat::Interstitial, "busy");
    Loaded(first, AdFormat::Rewarded, "first-rewarded");
    first.Show("first-rewarded");
    mediation.Show("busy");  // the first SDK's ad is on screen
    // Twenty frames, 2.5 s, let the first SDK's 1 s ad run out. Otherwise "broken" would meet an
    // occupied screen and report kErrorAnotherAdShowing instead of the display error.
    Frames(20, kDt);
    Settings::Set("ads.mediation.displayFailRate", 1.0);
    Loaded(mediation, AdFormat::Interstitial, "broken");
    mediation.Show("broken");
    Frame(kDt);
    // A display that fails uses the ad up, in contrast to the refused show of "busy" checked at
    // the end.
    EXPECT_FALSE(mediation.IsReady("broken"));

    const std::string notReady = "displayFailed " + std::to_string(AdSdkSimulator::kErrorNotReady);
    const std::string busy = "displayFailed " + std::to_string(AdSdkSimulator::kErrorAnotherAdShowing);
    const std::string display = "displayFailed " + std::to_string(AdSdkSimulator::kErrorDisplay);
    std::vector<std::string> failures;
    // The trace also holds loaded entries from the successful loads, so the failures are picked
    // out before comparing.
    for (const auto& t : trace_)
        if (t.starts_with("displayFailed")) failures.push_back(t);
    EXPECT_EQ(failures, (std::vector{notReady, busy, display}));
    EXPECT_TRUE(mediation.IsReady("busy"));  // a refused show keeps the ad
}

TEST_F(AdSdkTest, ABannerViewIsPaidOncePerFillAndDrawnOnlyWhileVisible) {
    AdSdk& sdk = Started(Services::firstAds());
    Trace(sdk, AdFormat::CollapsibleBanner);
    BannerLayout layout{AdSize::AnchoredAdaptive(AdSize::kFullWidth), AdPosition::BottomCenter};
    sdk.CreateBanner(AdFormat::CollapsibleBanner, "collapsible-unit", layout);
    // Creating a view does not display it. Show lists it even before a fill, with loaded still
    // false.
    EXPECT_TRUE(sdk.banners().empty());
    sdk.Show("collapsible-unit");
    ASSERT_EQ(sdk.banners().size(), 1u);
    EXPECT_FALSE(sdk.banners()[0].loaded);
    sdk.Load(AdFormat::CollapsibleBanner, "collapsible-unit", AdRequest{{{"collapsible", "bottom"}}});
    Frames(6, kDt);
    EXPECT_TRUE(sdk.banners()[0].loaded);
    EXPECT_EQ(sdk.banners()[0].layout.size, (AdSize{AdSize::kFullWidth, 54}));
    sdk.Hide("collapsible-unit");
    EXPECT_TRUE(sdk.banners().empty());
    // Showing a filled banner again is not a new display: the final trace still has one shown, one
    // impression and one payment for the single fill.
    sdk.Show("collapsible-unit");
    sdk.Destroy("collapsible-unit");
    Frames(2, kDt);
    EXPECT_TRUE(sdk.banners().empty());
    EXPECT_EQ(trace_, (std::vector<std::string>{"loaded", "shown", "impression", "paid 1000 USD"}));
    for (const auto& r : Log::Records("ads"))
        if (r["event"] == "load") {
            EXPECT_EQ(r["extras"]["collapsible"], "bottom");
        }
}

TEST_F(AdSdkTest, TheMediationSdkHasNoCollapsibleBannerAndBannersNeedAView) {
    AdSdk& sdk = Started(Services::mediationAds());
    EXPECT_FALSE(sdk.Supports(AdFormat::CollapsibleBanner));
    EXPECT_TRUE(Services::firstAds().Supports(AdFormat::CollapsibleBanner));
    sdk.CreateBanner(AdFormat::CollapsibleBanner, "c", {});
    sdk.Load(AdFormat::Banner, "no-view");
    // One error comes from creating a format this SDK does not support, the other from loading a
    // banner that has no view.
    EXPECT_EQ(Log::ErrorCount(), 2);
    EXPECT_TRUE(sdk.banners().empty());
}

TEST_F(AdSdkTest, SettingsApplyFromTheMostSpecificLevelAndNetworksTakeTurns) {
    struct Case {
        nlohmann::json settings;
        bool mediationRewarded, mediationInterstitial, firstRewarded;
    };
    // In the second row mediation is set to 0 but its rewarded format to 1, so "mr" fills and "mi"
    // does not, while "fr" belongs to the other SDK and is unaffected. In the third row a format
    // set directly under ads reaches both SDKs.
    const std::vector<Case> cases = {
        {{{"fillRate", 1}, {"mediation", {{"fillRate", 0}}}}, false, false, true},
        {{{"mediation", {{"fillRate", 0}, {"rewarded", {{"fillRate", 1}}}}}}, true, false, true},
        {{{"rewarded", {{"fillRate", 0}}}}, false, true, false},
        {{{"mediation", {{"interstitial", {{"fillRate", 0}}}}}}, true, false, true},
    };
    for (const auto& c : cases) {
        SetUp();
        Settings::Merge({{"ads", c.settings}});
        AdSdk& mediation = Started(Services::mediationAds());
        AdSdk& first = Started(Services::firstAds());
        mediation.Load(AdFormat::Rewarded, "mr");
        mediation.Load(AdFormat::Interstitial, "mi");
        first.Load(AdFormat::Rewarded, "fr");
        Frames(5, kDt);
        EXPECT_EQ(mediation.IsReady("mr"), c.mediationRewarded) << c.settings;
        EXPECT_EQ(mediation.IsReady("mi"), c.mediationInterstitial) << c.settings;
        EXPECT_EQ(first.IsReady("fr"), c.firstRewarded) << c.settings;
    }

    SetUp();
    Settings::Set("ads.mediation.networks", {"NetA", "NetB"});
    Settings::Set("ads.first.currency", "EUR");
    AdSdk& mediation = Started(Services::mediationAds());
    std::vector<std::string> networks;
    mediation.events(AdFormat::Interstitial).loaded.Add([&](const AdInfo& info) { networks.push_back(info.network); });
    // Networks rotate over the SDK's fills, not per unit: three different units get NetA, NetB and
    // NetA again.
    for (int i = 0; i < 3; ++i) Loaded(mediation, AdFormat::Interstitial, "inter-" + std::to_string(i));
    EXPECT_EQ(networks, (std::vector<std::string>{"NetA", "NetB", "NetA"}));
    AdSdk& first = Started(Services::firstAds());
    Trace(first, AdFormat::Banner);
    first.CreateBanner(AdFormat::Banner, "banner", {AdSize::Banner()});
    first.Show("banner");
    first.Load(AdFormat::Banner, "banner");
    Frames(5, kDt);
    EXPECT_EQ(trace_.back(), "paid 1000 EUR");
}

// What the game's adapters do: the reward callback only sets a flag, their frame
// step pays. The flag must be seen exactly once, in the frame after the ad closed.
TEST_F(AdSdkTest, TheRewardFromAnotherThreadIsSeenOnTheNextFrameAndNeverTwice) {
    Engine engine;
    InstallServices(engine);
    AdSdk& sdk = Services::mediationAds();
    std::atomic<bool> giveReward = false;
    int paid = 0;
    // Both start at -1 so that the final comparison fails if neither event is seen, since -1 is
    // not -1 + 1.
    int64_t paidFrame = -1, closedFrame = -1;
    sdk.events(AdFormat::Rewarded).rewardEarned.Add([&](const AdInfo&, const AdReward&) { giveReward = true; });
    bool wasShowing = false;
    engine.AddPhaseHook(Phase::PostLate, 0, [&] {
        bool showing = Services::adOverlay().showing();
        if (wasShowing && !showing) closedFrame = Time::frameCount;
        wasShowing = showing;
        // Reading and clearing in one atomic step pays a reward once, and a flag set by the other
        // thread cannot get lost between a separate read and clear.
        if (!giveReward.exchange(false)) return;
        ++paid;
        paidFrame = Time::frameCount;
    });
    // The load waits for the initialisation callback, since an earlier one would be answered with
    // a failure.
    sdk.Initialize("app-key", [&] { sdk.Load(AdFormat::Rewarded, "rewarded-unit"); });
    while (!sdk.IsReady("rewarded-unit")) engine.Step(float(kDt));
    sdk.Show("rewarded-unit", "bonus_level");
    // A hundred frames are 12.5 s against a 1 s ad, which leaves room for a second payment to turn
    // up if one were made.
    engine.RunFrames(100, float(kDt));
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(paidFrame, closedFrame + 1);
}

}  // namespace
