// The analytics fan-out: the nested-JSON custom events (with names that would break
// the text escaped), ad-revenue reports of both SDKs with their labels, currencies and
// excluded networks, screen reports and the connectivity event.
#include "GameServicesFixture.h"

#include "services/AnalyticsManager.h"
#include "services/AppmetricaAnalytics.h"
#include "services/SendCustomScreenEvent.h"
#include "services/firebasecall.h"

using namespace game;
using platform::Log;
using platform::Services;
using platform::Settings;

namespace {

using Strings = std::vector<std::string>;

// Each test drives the analytics code and then reads back what it left in the run log, through
// Analytics with a channel name such as "event-analytics", "custom-events" or "attribution".
// Records pile up within a world, so expected counts include what the bootstrap itself sent,
// unless the test clears the log first.
class AnalyticsTest : public GameServicesFixture {
protected:
    // The event-analytics bootstrap, ready (collection on) after its dependency check.
    firebasecall& ReadyBootstrap() {
        // The half second lets the dependency check finish. By then the bootstrap has already sent
        // "level_start", so that name comes first in EventNames.
        auto* bootstrap = platform::GameObject::Create("Analytics")->AddComponent<firebasecall>();
        Run(0.5f);
        EXPECT_TRUE(bootstrap->firebaseInitialized);
        return *bootstrap;
    }
    // Names come back in log order, duplicates kept. Records whose "call" is something else are
    // skipped.
    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& r : Analytics("event-analytics"))
            if (r["call"] == "event") names.push_back(r["name"]);
        return names;
    }
};

TEST_F(AnalyticsTest, NestedJsonKeepsOrdinaryNamesAndEscapesTheRest) {
    struct Case {
        Strings data;
        std::string json;
    };
    // The last string is the value and those before it are nested keys, so a, b, c gives
    // {"a":{"b":"c"}}. A lone string becomes a bare JSON string, and no strings give empty text
    // rather than {}.
    const Case cases[] = {
        {{"Level_5", "Start"}, R"({"Level_5":"Start"})"},
        {{"a", "b", "c"}, R"({"a":{"b":"c"}})"},
        {{"net", "interstitial", "x"}, R"({"net":{"interstitial":"x"}})"},
        {{"x"}, R"("x")"},
        {{}, ""},
        {{"say \"hi\"", "back\\slash"}, R"({"say \"hi\"":"back\\slash"})"},
        {{"two\nlines", "tab\there"}, R"({"two\nlines":"tab\there"})"},
    };
    for (const Case& c : cases) {
        std::string json;
        Data_Corvane::FormatEvents(c.data, json);
        EXPECT_EQ(json, c.json);
        EXPECT_EQ(AppmetricaAnalytics::GetJsonFromParams(c.data), c.json);
        // Empty data must stop here: its empty text is not JSON, so parse would throw, and back()
        // needs an element.
        if (c.data.size() < 2) continue;
        // Whatever the names, the text parses back to them.
        nlohmann::json parsed = nlohmann::json::parse(json);
        // Goes down one level per key and stops before the last string, which is the value. For a,
        // b, c it steps into "a", then "b", and is left with "c". A key that was escaped wrongly
        // makes at() throw, which fails the test.
        for (size_t i = 0; i + 1 < c.data.size(); ++i) parsed = parsed.at(c.data[i]);
        EXPECT_EQ(parsed, c.data.back());
    }
}

TEST_F(AnalyticsTest, CustomJsonEventsAreNamedAfterTheirKindAndSkipEmptyData) {
    Data_Corvane::ReportCustomEvent({"Level_3", "Complete"});
    Data_Corvane::ReportCustomEvent({});
    AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::GameData, {"Level_3", "Complete"});
    AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::Extras, {});
    auto events = Analytics("custom-events");
    // Four reports leave two records, because the two with empty data write nothing. ASSERT stops
    // the test before the indexing below could run past the end.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "Game_Level");
    EXPECT_EQ(events[1]["name"], "GameData");
    EXPECT_EQ(events[1]["json"], R"({"Level_3":"Complete"})");
}

TEST_F(AnalyticsTest, FirstSdkRevenueUsesItsOwnCurrencyOnlyInTheRevenueEvents) {
    ReadyBootstrap();
    Settings::Set("analytics.labels.firstPlatform", "fsdk");
    auto* manager = platform::GameObject::Create("Revenue")->AddComponent<AnalyticsManager>();
    // The amount is in millionths of the currency unit: 2500 / 1,000,000 = 0.0025, the value
    // expected in the paid event.
    platform::AdValue value{2500, "EUR"};
    manager->Revenue_ReportAdmob(value, "rewarded");
    AppmetricaAnalytics::ReportRevenue_Admob(&value, AppmetricaAnalytics::AdFormat::Rewarded, "first-rewarded",
                                             "Skip_Level_4");
    // A null value must leave no record: the custom events below hold a single entry, the rewarded
    // one.
    AppmetricaAnalytics::ReportRevenue_Admob(nullptr, AppmetricaAnalytics::AdFormat::Banner, "first-banner", "");

    auto events = Analytics("event-analytics");
    // The bootstrap's own event comes earlier in the list, so the test checks the last two entries
    // instead of an exact count.
    ASSERT_GE(events.size(), 2u);
    const auto& paid = events.back();
    EXPECT_EQ(events[events.size() - 2]["name"], "ad_impression");
    EXPECT_EQ(paid["name"], "paid_ad_impression");
    // The parameter order is part of the check, since JSON arrays compare element by element. The
    // label "fsdk" appears twice, as the platform and as the prefix of the format. The value is
    // widened from a float because 0.0025f and the double 0.0025 differ in their last digits and
    // would not compare equal.
    nlohmann::json expected = nlohmann::json::array({{{"name", "ad_platform"}, {"value", "fsdk"}},
                                                     {{"name", "ad_source"}, {"value", "first-network"}},
                                                     {{"name", "ad_format"}, {"value", "fsdk_rewarded"}},
                                                     {{"name", "value"}, {"value", double(0.0025f)}},
                                                     {{"name", "currency"}, {"value", "EUR"}}});
    EXPECT_EQ(paid["parameters"], expected);
    auto attribution = Analytics("attribution");
    ASSERT_EQ(attribution.size(), 1u);
    // The value was given in EUR, yet the attribution and custom records both say USD.
    EXPECT_EQ(attribution[0]["currency"], "USD");
    auto custom = Analytics("custom-events");
    ASSERT_EQ(custom.size(), 1u);
    EXPECT_EQ(custom[0]["currency"], "USD");
    EXPECT_EQ(custom[0]["adType"], "rewarded");
    EXPECT_EQ(custom[0]["unit"], "first-rewarded");
    // The placement went in as "Skip_Level_4" and is logged in lower case.
    EXPECT_EQ(custom[0]["placement"], "skip_level_4");
}

TEST_F(AnalyticsTest, MediationImpressionsOfExcludedNetworksSkipOnlyTheRevenueEvents) {
    ReadyBootstrap();
    auto* manager = platform::GameObject::Create("Revenue")->AddComponent<AnalyticsManager>();
    struct Case {
        std::string network;
        bool revenueEvents;
    };
    for (const Case& c : {Case{"first-network", false}, Case{"other-network", true}}) {
        // Drops the bootstrap's "level_start" and the previous case's records, so the counts below
        // are exactly 0 or 2.
        Log::ClearRecords();
        platform::AdInfo info{"mediation", platform::AdFormat::Interstitial, "mediation-interstitial", c.network,
                              "level_end", 0.004};
        manager->Revenue_ReportMaxInterstitial(info.unitId, info);
        EXPECT_EQ(Analytics("custom-events").size(), 1u) << c.network;
        // The info carries the text "level_end", but the custom record must still read null as its
        // placement.
        EXPECT_EQ(Analytics("custom-events")[0]["placement"], nullptr) << c.network;
        ASSERT_EQ(Analytics("attribution").size(), 1u) << c.network;
        EXPECT_EQ(Analytics("attribution")[0]["network"], c.network);
        EXPECT_EQ(EventNames().size(), c.revenueEvents ? 2u : 0u) << c.network;
        if (!c.revenueEvents) continue;
        // These parameters are read by position. Unlike the first SDK's five, the list has the ad
        // unit at index 2, which moves the format to 3 and the currency to 5.
        auto parameters = Analytics("event-analytics").back()["parameters"];
        EXPECT_EQ(parameters[1]["value"], c.network);
        EXPECT_EQ(parameters[2]["value"], "mediation-interstitial");
        EXPECT_EQ(parameters[3]["value"], "interstitial");
        EXPECT_EQ(parameters[5]["value"], "USD");
    }
}

TEST_F(AnalyticsTest, TheNewestAnalyticsManagerTakesOver) {
    auto* first = platform::GameObject::Create("Old")->AddComponent<AnalyticsManager>();
    // The Ref turns false once its manager is destroyed, so it can be tested after the takeover,
    // when the raw pointer may no longer be used.
    platform::Ref<AnalyticsManager> old = first;
    auto* second = platform::GameObject::Create("New")->AddComponent<AnalyticsManager>();
    EXPECT_FALSE(old);
    EXPECT_EQ(AnalyticsManager::instance.get(), second);
}

TEST_F(AnalyticsTest, AScreenIsReportedEachTimeItIsShown) {
    ReadyBootstrap();
    platform::GameObject* panel = platform::GameObject::Create("ShopPanel");
    // Adding the component to an active panel already counts as the first showing. Switching the
    // panel off and on gives the second, hence two reports.
    panel->AddComponent<SendCustomScreenEvent>();
    panel->SetActive(false);
    panel->SetActive(true);
    auto progressions = Analytics("game-analytics");
    ASSERT_EQ(progressions.size(), 2u);
    EXPECT_EQ(progressions[1]["progression"], nlohmann::json::array({"UI_Panal ShopPanel"}));
    Strings names = EventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Screen_ShopPanel"), 2);
    // The custom event passes one string, so its JSON is a bare quoted string. It joins prefix and
    // panel name without the space that the progression has.
    EXPECT_EQ(Analytics("custom-events").back()["json"], "\"UI_PanalShopPanel\"");
}

TEST_F(AnalyticsTest, ReadyAnalyticsReportConnectivityTwoSecondsLater) {
    for (bool online : {true, false}) {
        FreshWorld();
        // Must follow FreshWorld, which clears the settings, and come before the bootstrap starts.
        Settings::Set("device.online", online);
        ReadyBootstrap();
        // Right after start-up "level_start" stands alone, which shows that the connectivity event
        // really waits.
        EXPECT_TRUE(EventNames() == Strings({"level_start"})) << online;
        Run(2.0f);
        EXPECT_EQ(EventNames().back(), online ? "internetConnection1" : "internetConnection0");
    }
}

TEST_F(AnalyticsTest, EventsBeforeTheServiceIsReadyAreDropped) {
    // Created by hand because ReadyBootstrap would run past the moment being tested. The early
    // event is lost, not queued: it is missing even after the service is ready.
    auto* bootstrap = platform::GameObject::Create("Analytics")->AddComponent<firebasecall>();
    bootstrap->Event("too_early");
    Run(0.5f);
    bootstrap->Event("in_time");
    EXPECT_EQ(EventNames(), Strings({"level_start", "in_time"}));
}

}  // namespace
