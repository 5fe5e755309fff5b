// The four analytics simulators: what each records, in which shape and order,
// and the event-analytics service's dependency check.
#include "ServicesFixture.h"

#include "platform/services/AnalyticsLog.h"

using namespace platform;
using nlohmann::json;

namespace {

// Calls the four simulated analytics services and compares what they keep in memory with what
// reaches the run log. ExpectRecords does this for one service at a time, as the services write to
// one shared "analytics" log kind. The other tests cover the collection switch, the limit on kept
// records, the dependency check and remote values. The dependency check answers asynchronously and
// needs frames to be played, while recorded calls can be checked straight away.
class AnalyticsTest : public ServicesFixture {};

// The in-memory list and the run log carry the same records in call order.
void ExpectRecords(const std::vector<json>& kept, const std::string& service, const std::vector<json>& expected) {
    // Stops on a size mismatch, since the loop below indexes kept and logged by the positions of
    // expected.
    ASSERT_EQ(kept.size(), expected.size()) << service;
    std::vector<json> logged;
    for (const auto& r : Log::Records("analytics"))
        if (r["service"] == service) logged.push_back(r);
    ASSERT_EQ(logged.size(), expected.size()) << service;
    for (size_t i = 0; i < expected.size(); ++i) {
        // The expected lists leave out the service name to stay short, so it is added before
        // comparing.
        json want = expected[i];
        want["service"] = service;
        EXPECT_EQ(kept[i], want) << service << " #" << i;
        json log = logged[i];
        // These two keys exist only in the run log's copy; left in, they would make the comparison
        // with the in-memory shape fail.
        log.erase("t");
        log.erase("kind");
        EXPECT_EQ(log, want) << service << " #" << i;
    }
}

TEST_F(AnalyticsTest, EachServiceRecordsItsCallsInItsOwnShape) {
    EventAnalytics& events = Services::eventAnalytics();
    events.SetCollectionEnabled(true);
    events.SetUserProperty(EventAnalytics::kSignUpMethodProperty, "desktop");
    events.LogEvent(EventAnalytics::kLevelStartEvent);
    // Parameters are recorded as a list of name and value pairs, which keeps the order of the
    // call. An event without parameters, such as the one above, has no "parameters" key at all.
    events.LogEvent("paid_ad_impression", {{"ad_platform", "first"}, {"value", 0.0025}, {"currency", "EUR"}});

    GameAnalytics& game = Services::gameAnalytics();
    game.Initialize();
    game.ProgressionEvent(ProgressionStatus::Start, "Level_4_Game_Start", "Game_Start");
    game.ProgressionEvent(ProgressionStatus::Fail, "UI_Panal Shop");
    game.DesignEvent("rate_5");
    game.AdEvent(AdAction::Show, AdType::RewardedVideo, "mediation", "bonus_level");

    CustomEvents& custom = Services::customEvents();
    custom.ReportEvent("GameData", R"({"net":{"interstitial":"x"}})");
    custom.ReportEvent("Game_Start", EventAttributes{{"Level", 4}});
    custom.ReportAdRevenue({0.0025, "USD", RevenueAdType::Rewarded, "first-net", "unit-r", "bonus_level"});
    custom.ReportAdRevenue({0.001, "USD", RevenueAdType::Banner, "NetA", "unit-b", ""});

    // Network and unit are optional: this call leaves them out and its record has neither key,
    // while the next call's record has both.
    Services::attribution().TrackAdRevenue({"first-source", 0.0025, "USD"});
    Services::attribution().TrackAdRevenue({"mediation-source", 0.001, "USD", "NetA", "unit-b"});

    ExpectRecords(events.records(), "event-analytics",
                  {{{"call", "setCollectionEnabled"}, {"enabled", true}},
                   {{"call", "setUserProperty"}, {"name", "sign_up_method"}, {"value", "desktop"}},
                   {{"call", "event"}, {"name", "level_start"}},
                   {{"call", "event"},
                    {"name", "paid_ad_impression"},
                    {"parameters", json::array({{{"name", "ad_platform"}, {"value", "first"}},
                                                {{"name", "value"}, {"value", 0.0025}},
                                                {{"name", "currency"}, {"value", "EUR"}}})}}});
    // A progression is stored as an array even when it has a single step. That row spells out
    // json::array because a one-element brace list may be read as the string itself.
    ExpectRecords(game.records(), "game-analytics",
                  {{{"call", "initialize"}},
                   {{"call", "progression"},
                    {"status", "Start"},
                    {"progression", {"Level_4_Game_Start", "Game_Start"}}},
                   {{"call", "progression"}, {"status", "Fail"}, {"progression", json::array({"UI_Panal Shop"})}},
                   {{"call", "design"}, {"event", "rate_5"}},
                   {{"call", "ad"},
                    {"action", "Show"},
                    {"adType", "RewardedVideo"},
                    {"network", "mediation"},
                    {"placement", "bonus_level"}}});
    // ReportEvent has two shapes: a ready-made JSON string is kept as text under "json", while
    // attributes are stored as an object. Ad types are in lower case here, unlike "RewardedVideo"
    // in the game analytics records.
    ExpectRecords(custom.records(), "custom-events",
                  {{{"call", "event"}, {"name", "GameData"}, {"json", R"({"net":{"interstitial":"x"}})"}},
                   {{"call", "eventAttributes"}, {"name", "Game_Start"}, {"attributes", {{"Level", 4}}}},
                   {{"call", "adRevenue"},
                    {"amount", 0.0025},
                    {"currency", "USD"},
                    {"adType", "rewarded"},
                    {"network", "first-net"},
                    {"unit", "unit-r"},
                    {"placement", "bonus_level"}},
                   {{"call", "adRevenue"},
                    {"amount", 0.001},
                    {"currency", "USD"},
                    {"adType", "banner"},
                    {"network", "NetA"},
                    {"unit", "unit-b"}}});
    ExpectRecords(Services::attribution().records(), "attribution",
                  {{{"call", "adRevenue"}, {"source", "first-source"}, {"revenue", 0.0025}, {"currency", "USD"}},
                   {{"call", "adRevenue"},
                    {"source", "mediation-source"},
                    {"revenue", 0.001},
                    {"currency", "USD"},
                    {"network", "NetA"},
                    {"unit", "unit-b"}}});
}

TEST_F(AnalyticsTest, EventsAreDroppedWhileCollectionIsOff) {
    EventAnalytics& events = Services::eventAnalytics();
    events.SetCollectionEnabled(false);
    events.LogEvent("lost");
    events.SetCollectionEnabled(true);
    events.LogEvent("kept");
    // The switch calls are recorded too, including the one that turns collection off, so "kept" is
    // the third record, at index 2.
    ASSERT_EQ(events.records().size(), 3u);
    EXPECT_EQ(events.records()[2]["name"], "kept");
}

TEST_F(AnalyticsTest, OnlyTheLatestRecordsAreKeptAndNoneWhenNobodyKeepsTheRunLog) {
    GameAnalytics& game = Services::gameAnalytics();
    // Five more events than fit: e0 to e4 are pushed out, e5 becomes the oldest, and the last
    // number is kRecent + 5 - 1 = kRecent + 4.
    for (size_t i = 0; i < AnalyticsLog::kRecent + 5; ++i) game.DesignEvent("e" + std::to_string(i));
    const std::vector<json> kept = game.records();
    ASSERT_EQ(kept.size(), AnalyticsLog::kRecent);
    EXPECT_EQ(kept.front()["event"], "e5");
    EXPECT_EQ(kept.back()["event"], "e" + std::to_string(AnalyticsLog::kRecent + 4));

    SetUp();
    // Has to come after SetUp, which turns capture back on. Without capture the in-memory list
    // stays empty as well.
    Log::SetCapture(false);
    Services::customEvents().ReportEvent("Game_Start", "{}");
    EXPECT_TRUE(Services::customEvents().records().empty());
}

TEST_F(AnalyticsTest, TheDependencyCheckAnswersItsStatusOnTheMainThread) {
    for (int status : {0, 3, 7}) {
        SetUp();
        Settings::Set("analytics.dependencyStatus", status);
        // -1 matches none of the statuses, so it shows that the continuation has not run yet.
        int seen = -1;
        Services::eventAnalytics().CheckDependencies().ContinueOnMainThread(
            [&](const Task<DependencyStatus>& t) { seen = int(t.Result()); });
        Frames(2, 0.05);  // due now, answered through the main-thread queue
        EXPECT_EQ(seen, -1);
        Frame();
        EXPECT_EQ(seen, status);
    }
}

TEST_F(AnalyticsTest, RemoteValuesOfTheGameAnalyticsServiceFallBackAndCanFail) {
    Settings::Set("analytics.remoteValues", {{"time", "1"}, {"count", 3}});
    GameAnalytics& game = Services::gameAnalytics();
    EXPECT_EQ(game.GetRemoteValue("time", "0"), "1");
    // Values come back as text, so the number 3 in the settings reads as "3". A key that is not
    // there yields the caller's default.
    EXPECT_EQ(game.GetRemoteValue("count", "0"), "3");
    EXPECT_EQ(game.GetRemoteValue("missing", "0"), "0");
    // With this switch on, even a key that exists throws; the default passed in is not used as a
    // fallback.
    Settings::Set("analytics.remoteValuesFail", true);
    EXPECT_THROW(game.GetRemoteValue("time", "0"), std::runtime_error);
}

}  // namespace
