/*
 * Decides whether a level is played as a ball sport and, at its start, swaps the menu panels for
 * the character's meta-game pose. The game's levelManager must be set by then, as it is used
 * unchecked.
 */
#include "meta/BallSportKind.h"

#include "character/ActionHazard.h"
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
        // An index of -1 leaves the animator's "Action" as it was, just as a MiniGameProp of -1
        // shows no prop.
        if (level.MetaAnimIndex != -1) game.playerAnimator->SetInteger("Action", level.MetaAnimIndex);
    }
    if (level.MiniGameProp != -1) game.ShowMiniGameProp();
    // A scripted obstacle on the first enter trigger starts its clips with the game.
    if (!level.actionEnterTriggers.empty() && level.actionEnterTriggers.front())
        if (auto* obstacle = level.actionEnterTriggers.front()->GetComponent<ScriptedObstacle>()) obstacle->StartAnim(1);
}

}  // namespace game
