#include "meta/BallSportKind.h"

#include "core/IKControll.h"
#include "core/LevelManager.h"
#include "shell/Shown.h"

namespace game {

bool BallSportKind::Plays(const LevelManager& level) const { return !level.vsLevel && level.isMetaGame; }

void BallSportKind::OnStart(IKControll& game) const {
    LevelManager& level = *game.levelManager;
    level.SetTask();
    Show(game.StartGamePanal, false);
    Show(game.MainMenuButtons, false);
    Show(game.PauseButton, false);
    if (game.playerAnimator) {
        game.playerAnimator->SetBool("IsMetaGame", true);
        game.playerAnimator->SetTrigger("StartMeta");
        if (level.MetaAnimIndex != -1) game.playerAnimator->SetInteger("Action", level.MetaAnimIndex);
    }
    if (level.MiniGameProp != -1) game.ShowMiniGameProp();
}

}  // namespace game
