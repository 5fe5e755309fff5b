// A real level of the main scene played by a scripted finger, with either character:
// the character runs, the action point hands the right hand over, the finger drags its
// handle onto the goal, the task completes and the next one is asked for; the second
// punch is played with the same drag, and the finish line wins the level once.
#include "tests/core/LevelPlayFixture.h"

#include "character/ActionIKTrigger.h"
#include "character/CharacterAnimationTrigger.h"
#include "character/IkTargetMove.h"
#include "character/PlayerIKSetup.h"
#include "shell/StoreKeys.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/Collider.h"

#include <fstream>

namespace game::test {
namespace {

class PlayLevelTest : public LevelPlayFixture {
protected:
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int f = 0; f < int(seconds * 60.0f); ++f) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // Plays the first level with the input timeline and checks each stage on the way.
    void PlayFirstLevel(CharacterGenderType expected);
    // The timeline's drag (its last three steps), from now on.
    static std::unique_ptr<platform::ScriptedInput> TheDragAgain() {
        std::ifstream in(kScript);
        auto steps = platform::ScriptedInput::Parse(nlohmann::json::parse(in), kScript);
        steps.erase(steps.begin(), steps.end() - 3);
        const double start = steps.front().t;
        for (auto& step : steps) step.t -= start;
        return std::make_unique<platform::ScriptedInput>(std::move(steps));
    }
    static constexpr const char* kScript = LIMBRUSH_SOURCE_DIR "/tests/fixtures/character/input/level1_punch.json";
    // How many times the first level reported its completion.
    static int CompletionReports() {
        int n = 0;
        for (const auto& r : Analytics("game-analytics")) n += r["progression"][0] == "Level_1_Game_Complete";
        return n;
    }
};

TEST_F(PlayLevelTest, AScriptedFingerPlaysTheFirstLevelToTheWinPanel) {
    for (int character : {0, 1}) {
        SCOPED_TRACE(character == 0 ? "hero" : "heroine");
        if (character == 1) {
            FreshWorld();
            SetStore(keys::Player, 1);
        }
        PlayFirstLevel(character == 0 ? CharacterGenderType::Male : CharacterGenderType::Female);
    }
}

void PlayLevelTest::PlayFirstLevel(CharacterGenderType expected) {
    IKControll& game = LoadMainMenu();
    Frames(2);
    ASSERT_EQ(game.playerAnimController->genderType, expected);
    platform::Input::SetSource(platform::ScriptedInput::FromFile(kScript));
    LevelManager& level = *game.levelManager;
    ActionIKTrigger& goal = *level.actionEndTriggers.at(0)->GetComponent<ActionIKTrigger>();
    IkTargetMove& hand = *game.bonesIks.at(size_t(IKType::rightHand));

    ASSERT_TRUE(RunUntil([&] { return hand.gameObject().activeSelf(); }, 5.0f)) << "the action hands the hand over";
    EXPECT_GT(game.playerTransform->position().z, 6.0f) << "the character ran to the action point";
    EXPECT_EQ(game.playerAnimator->GetInteger("Action"), 1);
    EXPECT_TRUE(game.targetsStart[size_t(IKType::rightHand)]->gameObject().activeSelf());

    ASSERT_TRUE(RunUntil([&] { return level.TaskComplete; }, 5.0f)) << "the dragged hand reaches the goal";
    EXPECT_EQ(goal.playerTriggers.size(), 1u);
    EXPECT_EQ(goal.playerTriggers[0].get(), &hand.gameObject());
    EXPECT_FALSE(hand.gameObject().activeSelf()) << "the hand is given back";

    ASSERT_TRUE(RunUntil([&] { return level.taskIndex == 1; }, 2.0f)) << "the next task is asked for";
    ASSERT_TRUE(RunUntil([&] { return hand.gameObject().activeSelf(); }, 8.0f)) << "the second punch";
    platform::Input::SetSource(TheDragAgain());
    ASSERT_TRUE(RunUntil([&] { return level.TaskComplete; }, 5.0f)) << "the same drag punches again";
    ASSERT_TRUE(RunUntil([&] { return game.LevelCompletePanal->activeSelf(); }, 12.0f)) << "the finish line wins";
    EXPECT_EQ(game.playerAnimator->GetInteger("Action"), 10);
    EXPECT_EQ(CompletionReports(), 1);
}

TEST_F(PlayLevelTest, AFinishLineCrossedByTwoOfTheCharactersCollidersInOneStepWinsOnce) {
    IKControll& game = LoadMainMenu();
    Frames(2);
    ActionIKTrigger& finish = *game.levelManager->FinishLine->GetComponent<ActionIKTrigger>();
    auto* body = game.player->GetComponent<platform::Collider>();
    auto* bone = game.playerIKSetup->playerRoot->GetComponent<platform::Collider>();
    finish.OnTriggerEnter(*body);
    finish.OnTriggerEnter(*bone);
    Run(2.5f);
    EXPECT_TRUE(game.LevelCompletePanal->activeSelf());
    EXPECT_EQ(CompletionReports(), 1);
}

}  // namespace
}  // namespace game::test
