// The level flow: the analytics reports and their order, the fail panel by mode with
// one "Game_Fail" per fail, skipping, the start of a fight, and the special-mission
// advance with its set bonus.
#include "ControllerRig.h"

#include "core/LevelReports.h"
#include "shell/StoreKeys.h"
#include "economy/CoinsTween.h"
#include "services/firebasecall.h"
#include "tests/support/AnalyticsCalls.h"

namespace game::test {
namespace {

using Status = LevelReports::Status;

// Drives a controller built by the rig through failing, skipping, starting and winning a level,
// and reads the outcome back from the progress store, the panels and the recorded analytics calls.
// The stored keys choose the mode and Build loads the level, so a test writes its keys before
// Build. Tests that need the full set of analytics channels call ReadyAnalytics just before the
// action, because it also clears the records they compare.
class LevelFlowTest : public LevelPlayFixture {
protected:
    ControllerRig rig;

    // The event-analytics bootstrap, ready to send.
    void ReadyAnalytics() {
        platform::GameObject::Create("Analytics")->AddComponent<firebasecall>();
        Run(0.5f);
        // A fatal assertion in a helper leaves only the helper: on failure the calling test goes
        // on, with the records uncleared.
        ASSERT_TRUE(firebasecall::Instance->firebaseInitialized);
        // Drops what was logged so far, so the exact lists and counts below hold only the calls
        // the test triggers next.
        platform::Log::ClearRecords();
    }

    static std::vector<std::string> Calls() { return test::AnalyticsCalls(); }
};

// Describe only builds the names and sends nothing, so no controller or analytics bootstrap is
// needed here.
TEST_F(LevelFlowTest, EachReportNamesItsLevelAsTheServicesExpect) {
    struct Row {
        PlayMode mode;
        Status status;
        int n;
        const char *progression, *parameterEvent, *pair, *event, *gameData;
    };
    // The strings are compared exactly, letter case included: a meta start has game data
    // "Metalevel_15" while its complete and fail have "MetaLevel_15". A special mission has its
    // own parameter event at the start but shares "Game_Complete" and "Game_Fail" with normal
    // levels. The open world has no number, so its n is 0 and appears in no name.
    const Row rows[] = {
        {PlayMode::Normal, Status::Start, 3, "Level_3_Game_Start", "Game_Start", "Level_3", "level_3_start", "Level_3"},
        {PlayMode::Meta, Status::Start, 15, "MetaLevel_15_Game_Start", "Meta_Game_Start", "MetaLevel_15",
         "Metalevel_15_start", "Metalevel_15"},
        {PlayMode::OpenWorld, Status::Start, 0, "MetaLevel_Open_World_Game_Start", "Meta_Game_Start",
         "MetaLevel_Open_World", "Metalevel_Open_World_start", "MetaLevel_Open_World"},
        {PlayMode::SpecialMission, Status::Start, 2, "specialMission_2_Game_Start", "specialMissionStart",
         "specialMission_2", "specialMission_2_start", "specialMission_2"},
        {PlayMode::Normal, Status::Complete, 3, "Level_3_Game_Complete", "Game_Complete", "Level_3", "level_3_complete",
         "Level_3"},
        {PlayMode::Meta, Status::Complete, 15, "MetaLevel_15_Game_Complete", "Meta_Game_Complete", "MetaLevel_15",
         "Metalevel_15_complete", "MetaLevel_15"},
        {PlayMode::SpecialMission, Status::Complete, 5, "specialMission_5_Game_Complete", "Game_Complete",
         "specialMission_5", "specialMission_5_complete", "specialMission_5"},
        {PlayMode::Normal, Status::Fail, 3, "Level_3_Game_Fail", "Game_Fail", "Level_3", "level_3_fail", "Level_3"},
        {PlayMode::Meta, Status::Fail, 15, "MetaLevel_15_Game_Fail", "Meta_Game_Fail", "MetaLevel_15",
         "Metalevel_15_fail", "MetaLevel_15"},
        {PlayMode::SpecialMission, Status::Fail, 2, "specialMission_2_Game_Fail", "Game_Fail", "specialMission_2",
         "specialMission_2_fail", "specialMission_2"},
    };
    for (const Row& row : rows) {
        const auto r = LevelReports::Describe(row.mode, row.status, row.n);
        EXPECT_EQ(r.progression, row.progression);
        // The group follows from the status alone, whatever the mode: Status::Start gives
        // "Game_Start" for a meta level too.
        EXPECT_EQ(r.progressionGroup, std::string("Game_") + r.statusWord);
        EXPECT_EQ(r.parameterEvent, row.parameterEvent) << row.progression;
        EXPECT_EQ(r.pairName, row.pair) << row.progression;
        EXPECT_EQ(r.eventName, row.event) << row.progression;
        EXPECT_EQ(r.gameDataName, row.gameData) << row.progression;
    }
    // The open world sends a word where a numbered level sends its number.
    EXPECT_EQ(LevelReports::Describe(PlayMode::OpenWorld, Status::Start, 0).parameterValue, "Open_World");
    EXPECT_EQ(LevelReports::Describe(PlayMode::SpecialMission, Status::Start, 2).parameterKey, "specialMission");
}

TEST_F(LevelFlowTest, AReportGoesToTheFourChannelsInColumnOrderAndOnlyToTwoWithoutTheBootstrap) {
    // Before the bootstrap exists, the parameter event, the pair event and the event-analytics
    // call are left out; the progression and the GameData event still go.
    LevelReports::Send(PlayMode::Normal, Status::Start, 3);
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           R"(game-analytics progression ["Level_3_Game_Start","Game_Start"])",
                           R"(custom-events event GameData {"Level_3":"Start"})"}));
    ReadyAnalytics();
    LevelReports::Send(PlayMode::Normal, Status::Start, 3);
    // Comparing whole vectors checks order and count together: the three added calls must fall
    // between the two that were sent before, with GameData still last.
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           R"(game-analytics progression ["Level_3_Game_Start","Game_Start"])",
                           R"(custom-events eventAttributes Game_Start {"Level":3})",
                           R"(custom-events event Game_Level {"Level_3":"Start"})",
                           "event-analytics event level_3_start",
                           R"(custom-events event GameData {"Level_3":"Start"})"}));
}

TEST_F(LevelFlowTest, AFailShowsTheButtonsOfItsModeAndSendsGameFailOnceWithTheReason) {
    struct Case {
        int meta, mission;
        bool skip;
        const char* reportEvent;  // the fail report's own parameter event, when it has one
    };
    // A meta value of -1 means no meta level is requested, so the first two cases are a normal
    // level and a special mission. Meta level 14 can be skipped, meta level 3 cannot.
    for (const Case& c : {Case{-1, 0, true, nullptr}, Case{-1, 1, true, nullptr}, Case{14, 0, true, "Meta_Game_Fail"},
                          Case{3, 0, false, "Meta_Game_Fail"}}) {
        // Store, records and scene objects would carry over between cases, so each gets a new
        // world and then a rig made inside it; the member rig belongs to the world replaced here.
        FreshWorld();
        ControllerRig fresh;
        SetStore(keys::MetaLevel, c.meta);
        SetStore(keys::LoadMisson, c.mission);
        SetStore(keys::Level, 4);
        IKControll& controller = fresh.Build();
        // Comes after Build, so calls logged while the level loaded are not counted as part of the
        // fail.
        ReadyAnalytics();
        controller.LevelFail("hit by a hurdle");
        EXPECT_TRUE(controller.LevelFailPanal->activeSelf());
        EXPECT_EQ(controller.skipLevel->activeSelf(), c.skip) << c.meta << " " << c.mission;
        EXPECT_TRUE(controller.retryLevel->activeSelf()) << "a level can always be tried again";
        std::vector<nlohmann::json> gameFail, other;
        // Sorts the parameter events alone: "Game_Fail" into one list and other names into the
        // second. Plain "event" calls are passed over.
        for (const auto& r : Analytics("custom-events"))
            if (r["call"] == "eventAttributes") (r["name"] == "Game_Fail" ? gameFail : other).push_back(r);
        // In normal and mission mode the fail report's parameter event is also named "Game_Fail",
        // so sending both it and the event with the reason would give two here.
        ASSERT_EQ(gameFail.size(), 1u) << c.meta << " " << c.mission;
        // The store counts levels from zero and the event from one: stored 4 is sent as 5.
        EXPECT_EQ(gameFail[0]["attributes"]["Level"], 5);
        EXPECT_EQ(gameFail[0]["attributes"]["Reason"], "hit by a hurdle");
        EXPECT_EQ(gameFail[0]["attributes"].contains("specialMission"), c.mission == 1);
        EXPECT_EQ(other.size(), c.reportEvent ? 1u : 0u);
    }
}

TEST_F(LevelFlowTest, SkippingDuringASpecialMissionMovesTheNormalLevelOnAndKeepsTheMissionPending) {
    SetStore(keys::LoadMisson, 1);
    SetStore(keys::SpeicalLevelIndex, 1);
    SetStore(keys::Level, 2);
    IKControll& controller = rig.Build();
    controller.LevelFail("fell");
    controller.SkipLevel();
    // The skip counts for the normal level, 2 to 3, although a mission was being played.
    EXPECT_EQ(Store(keys::Level), 3);
    EXPECT_EQ(Store(keys::LoadMisson), 1);
    EXPECT_EQ(Store(keys::Money), 300);  // the restart pays the mission's reward
    // The mission index is still 1, so the restart loads the same mission again.
    EXPECT_EQ(rig.LevelName(), "Mission1");
    EXPECT_FALSE(controller.LevelFailPanal->activeSelf());
}

TEST_F(LevelFlowTest, SkippingAMetaLevelClearsTheRequest) {
    SetStore(keys::MetaLevel, 3);
    IKControll& controller = rig.Build();
    controller.SkipLevel();
    // -1 is the value for no request. With it gone the reload falls to the normal level, whose
    // number the skip leaves at 0.
    EXPECT_EQ(Store(keys::MetaLevel), -1);
    EXPECT_EQ(Store(keys::Level), 0);
    EXPECT_EQ(rig.LevelName(), "Level0");
}

TEST_F(LevelFlowTest, AFightLevelRaisesTheStartEventBeforeTheFightStarts) {
    // Prepare gives access to the controller before the load; the panel and the prefab flags must
    // be set by then, as Build makes the level from them.
    rig.Prepare();
    rig.controller->VSScreenPanal = ControllerRig::Object("VS");
    for (auto& entry : rig.controller->levels1) entry.Prefeb->GetComponent<LevelManager>()->vsLevel = true;
    IKControll& controller = rig.Build();
    EXPECT_TRUE(controller.VSScreenPanal->activeSelf());
    bool versusShownAtStart = false;
    // The listener samples the panel while the event is being raised. True here and false after
    // StartGame proves that the event comes before the panel is hidden.
    auto token = IKControll::OnGameStart.Add([&] { versusShownAtStart = controller.VSScreenPanal->activeSelf(); });
    controller.StartGame();
    // OnGameStart is static and the listener holds references to locals of this test, so it must
    // be removed before they go out of scope.
    IKControll::OnGameStart.Remove(token);
    EXPECT_TRUE(versusShownAtStart);
    EXPECT_FALSE(controller.VSScreenPanal->activeSelf());
    EXPECT_FALSE(controller.StartGamePanal->activeSelf());
}

TEST_F(LevelFlowTest, TheLastSpecialMissionWrapsAndPaysTheSetBonusWhenItsCoinsLand) {
    SetStore(keys::LoadMisson, 1);
    SetStore(keys::SpeicalLevelIndex, ControllerRig::kSpecialLevels - 1);
    IKControll& controller = rig.Prepare();
    // Starts hidden, so that its later active state can only come from the win. The coin flight is
    // its child and so is shown along with it.
    platform::GameObject* congrats = ControllerRig::Object("Congrats", nullptr, false);
    congrats->AddComponent<platform::Text>();
    platform::GameObject* flightObject = ControllerRig::Object("Coins", &congrats->transform());
    auto* flight = flightObject->AddComponent<CoinsTween>();
    flight->coinsPrefab = ControllerRig::Object("Coin", &rig.templates->transform());
    flight->spawnPos = &platform::RectTransform::Require(*ControllerRig::Object("Spawn"));
    flight->targetPos = &platform::RectTransform::Require(*ControllerRig::Object("Counter"));
    controller.CongratsText = congrats;
    rig.Build();
    ReadyAnalytics();

    controller.LevelComplete();
    // The index wraps in LevelComplete itself, without waiting for a claim.
    EXPECT_EQ(Store(keys::SpeicalLevelIndex), 0);
    EXPECT_TRUE(congrats->activeSelf());
    EXPECT_EQ(congrats->GetComponent<platform::Text>()->text,
              "Congratulations you got 2000 cash on completing 5 special levels");
    bool reported = false;
    // Other progression records may be present, so one match among them is enough.
    for (const auto& r : Analytics("game-analytics"))
        reported |= r["progression"][0] == "specialMission_5_Game_Complete";
    EXPECT_TRUE(reported);
    // The bonus is announced but not yet paid: it reaches the store only when the coins arrive,
    // and the three seconds below give them time.
    EXPECT_EQ(Store(keys::Money), 0);
    Run(3.0f);
    // No GiveReward was called, so the balance is the set bonus alone, without the level's reward.
    EXPECT_EQ(Store(keys::Money), IKControll::kMissionSetBonus);
}

}  // namespace
}  // namespace game::test
