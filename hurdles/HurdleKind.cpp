/*
 * Claims a level as a hurdle run by searching its hierarchy for component types, so placing one
 * such component in it can change how the level is played. Plays decides, Kind names the run.
 * OnStart does the regular start first, then adds the power button and the opening obstacle.
 */
#include "hurdles/HurdleKind.h"

#include "core/IKControll.h"
#include "core/LevelManager.h"
#include "hurdles/AttackingHurdle.h"
#include "hurdles/Bullet.h"
#include "hurdles/ExtraHurdle.h"
#include "hurdles/PowerPickup.h"
#include "hurdles/ShooterControl.h"
#include "shell/Shown.h"

namespace game {

namespace {

template <class T>
bool Holds(const LevelManager& level) {
    return !level.GetComponentsInChildren<T>(true).empty();
}

}  // namespace

bool HurdleKind::Plays(const LevelManager& l) const {
    // These levels are refused even when they hold a hurdle; only a MiniGameProp of -1 lets a
    // level through.
    if (l.vsLevel || l.MiniGameProp != -1 || l.isMetaGame || l.isWorldMode) return false;
    return Holds<PowerPickup>(l) || Holds<ShooterControl>(l) || Holds<Bullet>(l) || Holds<AttackingHurdle>(l) ||
           Holds<ExtraHurdle>(l);
}

std::string HurdleKind::Kind(const LevelManager& l) const {
    // Tested first, so a level with both a pick-up and a shooter is "power".
    if (Holds<PowerPickup>(l)) return "power";
    if (Holds<ShooterControl>(l) || Holds<Bullet>(l)) return "shooter";
    return "hurdle";
}

void HurdleKind::OnStart(IKControll& game) const {
    game.StartGameRegularly();
    const LevelManager& level = *game.levelManager;
    // A run with hurdles offers a power before its first action.
    Show(game.TryPower, true);
    if (level.actionEnterTriggers.empty() || !level.actionEnterTriggers.front()) return;
    if (auto* obstacle = level.actionEnterTriggers.front()->GetComponent<ExtraHurdle>()) obstacle->StartAnim(1);
}

}  // namespace game
