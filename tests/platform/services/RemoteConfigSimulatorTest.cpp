// The remote-configuration simulator: the four fetch outcomes, activation, values
// by key and a server file that cannot be read.
#include "ServicesFixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace platform;

namespace {

// Plays remote-configuration fetches against outcomes chosen in the settings, or against a JSON
// file that stands for the server. The clock is pinned to now_, so fetch and throttle times can be
// compared exactly. Fetch starts a request and plays enough frames for its answer; fetched values
// take effect after a separate Activate. A new throttle end or server value has to go through that
// same path before a test can see it.
class RemoteConfigTest : public ServicesFixture {
protected:
    void SetUp() override {
        // Runs first because it clears both the settings and the clock override written below.
        ServicesFixture::SetUp();
        DateTime::SetClockOverride(now_);
        Settings::Set("remoteConfig.latency", 0.0);
    }
    void TearDown() override {
        // Not every test writes the file; remove simply returns false when there is none.
        std::filesystem::remove(file_);
        ServicesFixture::TearDown();
    }
    void ServerFile(const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before a fetch opens it.
        std::ofstream(file_) << text;
        Settings::Set("remoteConfig.file", file_);
    }
    // Starts a fetch and plays frames; the task and whether its continuation ran.
    std::pair<Task<>, bool> Fetch() {
        Task<> task = Services::remoteConfig().Fetch(TimeSpan());
        bool continued = false;
        task.ContinueOnMainThread([&continued](const Task<>&) { continued = true; });
        // With zero latency, three frames are enough for the task to finish and for its
        // continuation to come through the main-thread queue.
        Frames(3);
        return {task, continued};
    }

    const DateTime now_{2026, 3, 7, 12, 0, 0};
    // The process id keeps test processes that run at the same time from sharing one file.
    const std::string file_ =
        (std::filesystem::temp_directory_path() / ("remote-config-" + std::to_string(::getpid()) + ".json")).string();
};

TEST_F(RemoteConfigTest, FetchOutcomesFollowTheSetting) {
    struct Case {
        std::string outcome;
        TaskStatus task;
        bool continued;
        FetchStatus status;
        FetchFailureReason reason;
        DateTime fetchTime, throttledEnd;
    };
    const DateTime never;
    // A default DateTime stands for a time that was not set. A failed fetch leaves fetchTime at
    // that value, and just the throttled row gets an end time: 12:00:00 plus 600 s is 12:10:00.
    const std::vector<Case> cases = {
        {"success", TaskStatus::Completed, true, FetchStatus::Success, FetchFailureReason::None, now_, never},
        {"failure", TaskStatus::Faulted, true, FetchStatus::Failure, FetchFailureReason::Error, never, never},
        {"throttled", TaskStatus::Faulted, true, FetchStatus::Failure, FetchFailureReason::Throttled, never,
         now_.AddSeconds(600)},
        {"never", TaskStatus::Pending, false, FetchStatus::Pending, FetchFailureReason::None, never, never},
    };
    for (const auto& c : cases) {
        SetUp();
        Settings::Set("remoteConfig.outcome", c.outcome);
        Settings::Set("remoteConfig.throttleSeconds", 600);
        auto [task, continued] = Fetch();
        RemoteConfigInfo info = Services::remoteConfig().Info();
        EXPECT_EQ(task.status(), c.task) << c.outcome;
        EXPECT_EQ(continued, c.continued) << c.outcome;
        EXPECT_EQ(info.lastFetchStatus, c.status) << c.outcome;
        EXPECT_EQ(info.lastFetchFailureReason, c.reason) << c.outcome;
        EXPECT_EQ(info.fetchTime, c.fetchTime) << c.outcome;
        EXPECT_EQ(info.throttledEndTime, c.throttledEnd) << c.outcome;
    }
}

TEST_F(RemoteConfigTest, ActivatedServerValuesWinOverDefaultsAndReadAsNumbersAndBools) {
    ServerFile(R"({"MetaAfterLevel": "2.9", "showInter": "true", "interMax": false, "mrecMax": 1})");
    RemoteConfig& config = Services::remoteConfig();
    config.SetDefaults({{"MetaAfterLevel", 0}, {"showInter", false}, {"rewardedMax", true}, {"interMax", true}});
    Frames(2);
    EXPECT_EQ(config.GetValue("MetaAfterLevel").source(), ConfigValueSource::Default);
    Fetch();
    EXPECT_EQ(config.GetValue("MetaAfterLevel").AsNumber(), 0.0);  // fetched, not yet active
    bool activated = false;
    config.Activate().ContinueOnMainThread([&](const Task<bool>& t) { activated = t.Result(); });
    Frames(2);
    EXPECT_TRUE(activated);
    // The server sent the text "2.9", which reads as a number, and the cast to int cuts it to 2.
    // The booleans below come from a text, a JSON false that beats a default of true, and the
    // number 1.
    EXPECT_EQ(int(config.GetValue("MetaAfterLevel").AsNumber()), 2);
    EXPECT_TRUE(config.GetValue("showInter").AsBool());
    EXPECT_FALSE(config.GetValue("interMax").AsBool());
    EXPECT_TRUE(config.GetValue("mrecMax").AsBool());
    EXPECT_TRUE(config.GetValue("rewardedMax").AsBool());  // the server said nothing: the default
    EXPECT_EQ(config.GetValue("rewardedMax").source(), ConfigValueSource::Default);
    EXPECT_EQ(config.GetValue("unknown").source(), ConfigValueSource::Static);
    EXPECT_FALSE(config.GetValue("unknown").AsBool());
}

TEST_F(RemoteConfigTest, AServerFileThatCannotBeReadFailsTheFetchInsteadOfSucceedingEmpty) {
    // The first text is not JSON at all; the second parses, but is an array rather than an object
    // of keys. Both fail the fetch and log one error.
    for (const std::string text : {"not json", "[1, 2]"}) {
        SetUp();
        ServerFile(text);
        auto [task, continued] = Fetch();
        EXPECT_TRUE(task.IsFaulted()) << text;
        EXPECT_EQ(Services::remoteConfig().Info().lastFetchFailureReason, FetchFailureReason::Error);
        EXPECT_EQ(Log::ErrorCount(), 1);
    }
    SetUp();
    Settings::Set("remoteConfig.file", "/nonexistent/remote.json");
    EXPECT_TRUE(Fetch().first.IsFaulted());
}

TEST_F(RemoteConfigTest, AThrottledServerRefusesUntilTheThrottleEnds) {
    Settings::Set("remoteConfig.outcome", "throttled");
    Settings::Set("remoteConfig.throttleSeconds", 60);
    Fetch();
    // The server would answer now, but the running throttle still decides. There is no SetUp
    // between the steps, as it would reset the services and lose the throttle.
    Settings::Set("remoteConfig.outcome", "success");
    DateTime::SetClockOverride(now_.AddSeconds(59));
    EXPECT_EQ(Services::remoteConfig().Info().throttledEndTime, now_.AddSeconds(60));
    EXPECT_TRUE(Fetch().first.IsFaulted());
    // The end time itself is no longer throttled: a fetch at 59 s is refused, one at exactly 60 s
    // goes through.
    DateTime::SetClockOverride(now_.AddSeconds(60));
    EXPECT_TRUE(Fetch().first.IsCompleted());
}

}  // namespace
