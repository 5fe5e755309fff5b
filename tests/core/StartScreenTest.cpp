// What a player meets around a level in the real main scene: the buttons of the start
// screen (the pause button pauses instead of starting, the start-screen buttons leave
// once the run starts and come back with the next load), which restarts pay the level
// reward (retry and skip do, the pause panel's restart does not), and the mission
// prompt, which lives from its action's hand-over to the action's completion and never
// outlives the level.
#include "LevelPlayFixture.h"

#include "character/ActionIKTrigger.h"
#include "character/CharacterAnimationTrigger.h"
#include "character/IkTargetMove.h"
#include "core/StepByStepProgress.h"
#include "shell/StoreKeys.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Text.h"
#include "tests/support/Catalogue.h"

namespace game::test {
namespace {

class StartScreenTest : public LevelPlayFixture {
protected:
    IKControll& Load(int storedLevel = 0) {
        SetStore(keys::Level, storedLevel);
        IKControll& game = LoadMainMenu();
        Frames(2);
        return game;
    }
    static bool Shown(const platform::Ref<platform::GameObject>& object) {
        return object && object->activeInHierarchy();
    }
    static bool PromptShown(const IKControll& game) { return Shown(game.MissionPrompt); }
};

TEST_F(StartScreenTest, ThePauseAndMissionsButtonsOnTheStartScreenOpenTheirPanelsWithoutStartingTheLevel) {
    IKControll& game = Load();
    Tap(Find("PauseButton"));
    EXPECT_TRUE(Shown(game.PausePanel));
    EXPECT_TRUE(game.StartGamePanal->activeSelf()) << "the level did not start";
    EXPECT_EQ(platform::Time::timeScale, 0.0f);
    Tap(Find("Resume"));
    EXPECT_FALSE(Shown(game.PausePanel));

    Tap(Find("SpecialMissionButton"));
    EXPECT_TRUE(game.stepByStepProgress->gameObject().activeSelf());
    EXPECT_TRUE(game.StartGamePanal->activeSelf());
}

TEST_F(StartScreenTest, TheStartScreenButtonsLeaveWhenTheRunStartsAndComeBackWithTheNextLoad) {
    IKControll& game = Load();
    std::vector<platform::GameObject*> buttons;
    for (const char* name : {"SkinButton", "StoriesButton", "SpecialMission", "SpecialMissionButton"})
        buttons.push_back(&Find(name));
    Tap(Find("StartButton"));
    for (auto* b : buttons) EXPECT_FALSE(b->activeInHierarchy()) << b->name << " during the run";
    game.PauseRestart();
    Frames(1);
    for (auto* b : buttons) EXPECT_TRUE(b->activeInHierarchy()) << b->name << " after the reload";
}

TEST_F(StartScreenTest, OnlyTheRestartsThatEndALevelPayItsReward) {
    IKControll& game = Load(1);  // level 2 pays 150
    platform::GameObject& start = Find("StartButton");
    platform::GameObject& pause = Find("PauseButton");
    for (int i = 0; i < 3; ++i) {
        Tap(start);
        Tap(pause);
        Tap(Find("Restart"));
    }
    EXPECT_EQ(Store(keys::Money), 0) << "the pause panel's restart pays nothing";
    EXPECT_EQ(Store(keys::Level), 1);

    game.LevelFail("hit by a hurdle");
    game.Restart();  // the fail panel's retry
    EXPECT_EQ(Store(keys::Money), 150);
    game.LevelFail("hit by a hurdle");
    game.SkipLevel();  // the reward of the skip video
    EXPECT_EQ(Store(keys::Money), 300);
    EXPECT_EQ(Store(keys::Level), 2);
}

TEST_F(StartScreenTest, APromptLastsFromItsHandOverToItsActionsCompletionAndNeverOutlivesTheLevel) {
    // Level 6: a punch without a prompt, then the jump with one.
    IKControll& game = Load(CataloguePosition("Level6"));
    LevelManager& level = *game.levelManager;
    Tap(Find("StartButton"));
    level.SetTask();
    ASSERT_FALSE(level.missionPrompt.empty());
    CharacterAnimationTrigger& character = *game.playerAnimController;
    ActionIKTrigger& start = *level.actionEnterTriggers.at(0)->GetComponent<ActionIKTrigger>();
    ActionIKTrigger& goal = *level.actionEndTriggers.at(0)->GetComponent<ActionIKTrigger>();
    start.StartActionExternally();
    character.DoAction(1);  // the clip's hand-over
    EXPECT_TRUE(PromptShown(game));
    EXPECT_EQ(game.MissionPromptText->text, level.missionPrompt);

    IkTargetMove& spine = *game.bonesIks.at(size_t(IKType::spine));
    goal.OnTriggerEnter(*spine.GetComponent<platform::Collider>());
    ASSERT_TRUE(level.TaskComplete);
    EXPECT_FALSE(PromptShown(game)) << "the completion clears it";
    character.DoAction(0);  // the clip's own take-back at its end
    EXPECT_FALSE(PromptShown(game)) << "the take-back does not bring it back";

    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const std::vector<Case> ends = {
        {"win", [&] { game.LevelComplete(); }},
        {"fail", [&] { game.LevelFail("fell"); }},
        {"reload", [&] { game.PauseRestart(); }},
    };
    for (const Case& c : ends) {
        game.MissionPrompt->SetActive(true);  // a prompt is up when the level ends
        c.end();
        EXPECT_FALSE(PromptShown(game)) << c.name;
        game.PauseRestart();
        Frames(1);
    }
}

}  // namespace
}  // namespace game::test
