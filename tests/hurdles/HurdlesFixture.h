#pragma once
// A level of the hurdles, projectiles and powers loaded in the real main scene by its
// catalogue name (the bonus offer kept closed), with the power reward codes registered,
// and the shortcuts their tests share: the one component of a type, an action's goal
// reached by its limbs, a body part of the character.
#include "character/ActionIKTrigger.h"
#include "character/CharacterAnimationTrigger.h"
#include "character/IkTargetMove.h"
#include "character/PlayerIKSetup.h"
#include "hurdles/PowerRewards.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Objects.h"
#include "tests/core/LevelPlayFixture.h"
#include "tests/support/Catalogue.h"

#include <stdexcept>
#include <string>

namespace game::test {

class HurdlesFixture : public LevelPlayFixture {
protected:
    HurdlesFixture() {
        static const bool registered = [] {
            RegisterPowerRewards();
            return true;
        }();
        (void)registered;
    }

    IKControll& Load(const std::string& levelName) {
        SetStore(keys::Level, CataloguePosition(levelName));
        SetStore(keys::BonusLevel, 1);
        IKControll& game = LoadMainMenu();
        Frames(2);
        return game;
    }

    template <class T>
    static T& One() {
        T* component = platform::FindObjectOfType<T>(true);
        EXPECT_NE(component, nullptr);
        return *component;
    }

    // Runs until the action in force has started: its goal is shown and its limbs are
    // described to the character (at most `seconds`).
    bool RunUntilHandOver(IKControll& game, float seconds = 8.0f) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            Frames(1);
            const auto& ends = game.levelManager->actionEndTriggers;
            if (!ends.empty() && ends.front() && ends.front()->activeInHierarchy() &&
                !game.playerAnimController->actionIks.empty() && !game.levelManager->TaskComplete)
                return true;
        }
        return false;
    }

    // Every limb of the action in force enters its goal.
    static void ReachGoal(IKControll& game, ActionIKTrigger& goal) {
        for (IKType limb : game.playerAnimController->actionIks)
            goal.OnTriggerEnter(*game.bonesIks[size_t(limb)]->GetComponent<platform::Collider>());
    }

    // A collider of the character's body (layer 6), switched on.
    static platform::Collider& BodyPart(IKControll& game) {
        for (platform::Collider* c : game.player->GetComponentsInChildren<platform::Collider>(true))
            if (c->gameObject().layer == 6 && !c->CompareTag("Player")) return *c;
        throw std::runtime_error("the character has no body parts");
    }
    static platform::Collider& Root(IKControll& game) { return *game.player->GetComponent<platform::Collider>(); }

    // The goal of the action in force (the task's first end trigger).
    static ActionIKTrigger& Goal(IKControll& game) {
        return *game.levelManager->actionEndTriggers.front()->GetComponent<ActionIKTrigger>();
    }
    // How many transcript lines of this world contain `text`.
    static int Said(const std::string& text) {
        int n = 0;
        for (const auto& r : platform::Log::Records("transcript"))
            if (r.value("text", std::string()).find(text) != std::string::npos) ++n;
        return n;
    }
    // Starts the level and waits for its first action's hand-over.
    void StartToAction(IKControll& game) {
        game.StartGame();
        ASSERT_TRUE(RunUntilHandOver(game)) << "no action came";
    }
};

}  // namespace game::test
