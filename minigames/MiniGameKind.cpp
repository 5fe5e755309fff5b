/*
 * Picks out levels that have a prop (MiniGameProp other than -1) and are neither versus nor meta
 * levels, and clears the menus before the walk starts.
 */
#include "minigames/MiniGameKind.h"

#include "core/IKControll.h"
#include "core/LevelManager.h"
#include "shell/Shown.h"

namespace game {

bool MiniGameKind::Plays(const LevelManager& l) const { return !l.vsLevel && l.MiniGameProp != -1 && !l.isMetaGame; }

void MiniGameKind::OnStart(IKControll& game) const {
    Show(game.StartGamePanal, false);
    Show(game.MainMenuButtons, false);
    game.TriggerPlayer("StartWalk");
    game.ShowMiniGameProp();
}

}  // namespace game
