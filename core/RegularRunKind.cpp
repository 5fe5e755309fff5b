/*
 * Accepts a level only when none of four special marks is set, and starts it through the
 * controller.
 */
#include "core/RegularRunKind.h"

#include "core/IKControll.h"
#include "core/LevelManager.h"

namespace game {

bool RegularRunKind::Plays(const LevelManager& l) const {
    return !l.vsLevel && l.MiniGameProp == -1 && !l.isMetaGame && !l.isWorldMode;
}

void RegularRunKind::OnStart(IKControll& game) const { game.StartGameRegularly(); }

}  // namespace game
