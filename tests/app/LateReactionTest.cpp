// A player who reacts late, on every level of the first chapter (so on every action kind
// it has: scrubbed punch and kick, dragged kick, push, jump, two-hand punch) and with
// every character: the built-in player waits six seconds after each hand-over before it
// touches the screen. The level must still be won, and while the player looks the
// character holds its pose in frame with the handed limbs' handles and goal marks on the
// screen (none drifts away, none waits off the edge).
#include "tests/core/LevelPlayFixture.h"

#include "app/AutoPlayer.h"
#include "character/IkTargetMove.h"
#include "character/PlayerIKSetup.h"
#include "platform/camera/Camera.h"
#include "tests/support/Catalogue.h"

#include <optional>
#include <set>

namespace game::test {
namespace {

constexpr double kLateBy = 6.0;
constexpr int kChapterLevels = 8;
constexpr int kCharacters = 4;

class LateReactionTest : public LevelPlayFixture {
protected:
    struct Seen {
        int handOvers = 0;
        std::optional<platform::Vector3> heldAt;  // where the character waits for the player
        std::set<std::string> offScreen;  // what moved off while the player looked
    };

    // A point projected in front of the camera, in screen pixels.
    static bool OnScreen(platform::Vector3 p) {
        return p.z > 0 && p.x >= 0 && p.y >= 0 && p.x <= float(platform::Screen::width) &&
               p.y <= float(platform::Screen::height);
    }
    // A HUD element whole on the screen.
    static bool OnScreen(const platform::RectTransform& element) {
        for (const platform::Vector3& corner : element.GetWorldCorners())
            if (!OnScreen(corner + platform::Vector3(0, 0, 1))) return false;
        return true;
    }

    // The handed limbs' handles and goal marks, and the character's camera point, once
    // the camera has turned to the action (a second after the hand-over) until the
    // player moves.
    static void Look(const IKControll& game, double since, Seen& seen) {
        if (platform::Time::time - since < 1.0 || platform::Time::time - since > kLateBy - 0.1) return;
        platform::Camera* camera = platform::Camera::main();
        const PlayerIKSetup* rig = game.playerIKSetup.get();
        if (!camera || !rig || !rig->defaultCameraTarget) return;
        const platform::Vector3 at = rig->defaultCameraTarget->position();
        if (!seen.heldAt) seen.heldAt = at;
        if (platform::Vector3::Distance(at, *seen.heldAt) > 0.05f) seen.offScreen.insert("the character's pose");
        if (!OnScreen(camera->WorldToScreenPoint(at)))
            seen.offScreen.insert("the character (off the screen)");
        for (size_t limb = 0; limb < game.targetsStart.size(); ++limb) {
            if (!game.targetsStart[limb]->gameObject().activeInHierarchy()) continue;
            if (!OnScreen(*game.targetsStart[limb])) seen.offScreen.insert("handle " + std::to_string(limb));
            if (!OnScreen(*game.targetsEnd[limb])) seen.offScreen.insert("goal " + std::to_string(limb));
        }
    }

    static bool HandedOver(const IKControll& game) {
        for (const auto& handle : game.targetsStart)
            if (handle && handle->gameObject().activeInHierarchy()) return true;
        return false;
    }
};

TEST_F(LateReactionTest, ALatePlayerWinsEachLevelWithEveryCharacterAndNothingLeavesTheScreenMeanwhile) {
    for (int character = 0; character < kCharacters; ++character) {
        for (int level = 0; level < kChapterLevels; ++level) {
            SCOPED_TRACE("character " + std::to_string(character) + ", level " + std::to_string(level + 1));
            FreshWorld();
            SetStore(keys::Player, character);
            SetStore(keys::Level, CataloguePosition("Level" + std::to_string(level + 1)));
            SetStore(keys::BonusLevel, 1);  // the bonus offer stays closed: this is about the level itself
            IKControll& game = LoadMainMenu();
            const int tasks = int(game.levelManager->levelTasks.size());
            auto source = std::make_unique<AutoPlayer>(AutoPlayer::Options{false, kLateBy});
            const AutoPlayer& player = *source;
            platform::Input::SetSource(std::move(source));
            Seen seen;
            double handOver = -1.0;  // game time of the hand-over in force (-1: none)
            for (int frame = 0; frame < 120 * 60; ++frame) {
                Frames(1);
                if (player.tally().finished() != 0) break;
                // The claim may load another scene before the player counts the level: that
                // scene took this controller with it.
                if (IKControll::instance.get() != &game) continue;
                const bool handed = HandedOver(game);
                if (handed && handOver < 0) {
                    handOver = platform::Time::time;
                    ++seen.handOvers;
                }
                if (!handed) {
                    handOver = -1.0;
                    seen.heldAt.reset();
                }
                if (handOver >= 0) Look(game, handOver, seen);
            }
            EXPECT_EQ(player.tally().won, 1);
            EXPECT_EQ(player.tally().failed, 0);
            EXPECT_EQ(seen.handOvers, tasks);
            for (const auto& what : seen.offScreen) ADD_FAILURE() << what << " moved off while the player looked";
            if (!seen.offScreen.empty()) break;
        }
    }
}

}  // namespace
}  // namespace game::test
