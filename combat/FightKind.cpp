#include "combat/FightKind.h"

#include "core/IKControll.h"
#include "core/LevelManager.h"
#include "shell/Shown.h"

namespace game {

bool FightKind::Plays(const LevelManager& level) const { return level.vsLevel; }

void FightKind::OnLoaded(IKControll& game) const { Show(game.VSScreenPanal, true); }

void FightKind::OnStart(IKControll& game) const { game.StartFight(); }

}  // namespace game
