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

    // Runs until the action in force has handed a limb to the player (at most `seconds`).
    bool RunUntilHandOver(IKControll& game, float seconds = 8.0f) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            Frames(1);
            for (const auto& limb : game.targetsStart)
                if (limb && limb->gameObject().activeInHierarchy()) return true;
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
};

}  // namespace game::test
