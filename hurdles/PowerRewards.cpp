/*
 * Fills RewardActions with what each power reward does to the level controller and with the two
 * operations that ask for one. Nothing is granted at registration; the stored actions run later,
 * when their code is rewarded.
 */
#include "hurdles/PowerRewards.h"

#include "character/CharacterAnimationTrigger.h"
#include "core/IKControll.h"
#include "platform/core/Log.h"
#include "services/RewardActions.h"


#include <functional>

namespace game {

namespace {

void OnController(RewardCode code, std::function<void(IKControll&)> action) {
    RewardActions::RegisterOn<IKControll>(code, "level controller", std::move(action));
}

// The power, then the hand props of one kind (claws, knuckles or springs) and none of the others.
void GrantHandPower(IKControll& game, RewardCode code) {
    // The power comes first and doesn't depend on the character: with none set, it is still
    // granted and just the props are skipped.
    game.GivePower();
    CharacterAnimationTrigger* character = game.playerAnimController.get();
    if (!character) return;
    // KnucklesPower, for instance, passes false, true, false, so props left from an earlier power
    // go away.
    character->ShowClaws(code == RewardCode::ClawsPower);
    character->ShowKnuckles(code == RewardCode::KnucklesPower);
    character->ShowSpringThings(code == RewardCode::SpringsPower);
}

}  // namespace

void RegisterPowerRewards() {
    OnController(RewardCode::GlovesPower, [](IKControll& game) { game.GivePower(); });
    OnController(RewardCode::RingFightPower, [](IKControll& game) { game.GivePowerRingFight(); });
    // The code is captured by value because the action outlives the loop.
    for (RewardCode code : {RewardCode::ClawsPower, RewardCode::KnucklesPower, RewardCode::SpringsPower})
        OnController(code, [code](IKControll& game) { GrantHandPower(game, code); });
    RewardActions::RegisterAsk("IKControll", "WatchVideoTryPower", RewardCode::GlovesPower);
    RewardActions::RegisterAsk("IKControll", "WatchVideoTryPowerRingFight", RewardCode::RingFightPower);
}

}  // namespace game
