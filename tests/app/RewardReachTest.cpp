// The reward codes content can reach: a callback entry binding an operation that asks for a
// video makes its code reachable, and a reachable code without an action is a problem naming
// the file, the operation and the code; unbound asks and other calls are not.
#include "app/EngineSetup.h"
#include "app/RewardReach.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/TypeRegistry.h"
#include "services/RewardActions.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace game;

namespace {

// A test screen whose buttons ask for videos.
struct ReachPanel : platform::MonoBehaviour {
    void Ask() {}
};

// The test screen's asks, registered once: one for a code with an action, one for a code
// without, one that no entry binds.
struct TestAsks {
    RewardCode paid, unpaid;
    bool any = false;  // the game table leaves some code unpaid

    static const TestAsks& Registered() {
        static const TestAsks asks = [] {
            RegisterAllTypes();
            RegisterAllRewards();
            platform::Registry()
                .Type<ReachPanel>("ReachPanel")
                .Method("AskPaid", &ReachPanel::Ask)
                .Method("AskUnpaid", &ReachPanel::Ask)
                .Method("AskUnbound", &ReachPanel::Ask);
            TestAsks a;
            const std::vector<RewardCode> missing = RewardActions::Missing();
            const auto& all = AllRewardCodes();
            const auto paid = std::find_if(all.begin(), all.end(), [](RewardCode c) { return RewardActions::Has(c); });
            a.any = !missing.empty() && paid != all.end();
            if (!a.any) return a;
            a.paid = *paid;
            a.unpaid = missing.front();
            RewardActions::RegisterAsk("ReachPanel", "AskPaid", a.paid);
            RewardActions::RegisterAsk("ReachPanel", "AskUnpaid", a.unpaid);
            RewardActions::RegisterAsk("ReachPanel", "AskUnbound", a.unpaid);
            return a;
        }();
        return asks;
    }
};

}  // namespace

TEST(RewardReach, AReachableCodeWithoutAnActionIsReportedOnce) {
    const TestAsks& asks = TestAsks::Registered();
    if (!asks.any) GTEST_SKIP() << "every reward code has an action";
    const auto entry = [](const char* ref, const char* method) {
        return nlohmann::json{{"target", {{"ref", ref}}}, {"method", method}};
    };
    const nlohmann::json scene = {
        {"objects",
         {{{"id", "panel"},
           {"components",
            {{{"type", "Button"},
              {"onClick",
               {entry("panel/ReachPanel", "AskUnpaid"), entry("panel/ReachPanel", "AskPaid"),
                entry("panel/ReachPanel", "AskUnpaid"), entry("panel", "AskUnpaid"),
                entry("panel/OtherPanel", "AskUnpaid")}}}}}}}},
    };
    RewardReach reach;
    reach.Add("Shop.json", scene);
    reach.Add("Other.json", {{"onClick", {entry("panel/ReachPanel", "AskPaid")}}});
    const std::vector<std::string> expected = {
        "Shop.json: ReachPanel.AskUnpaid asks for a video with reward code " + RewardCodeText(asks.unpaid) +
        ", which has no action"};
    EXPECT_EQ(reach.Unpaid(), expected);
}
