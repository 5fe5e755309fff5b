/*
 * Handles levels that are a plain walk in the world, adjusting the controller's camera after
 * loading and its menus at the start.
 */
#include "core/WorldWalkKind.h"

#include "core/IKControll.h"
#include "core/LevelManager.h"
#include "core/UIObjectContainer.h"
#include "shell/Shown.h"

namespace game {

// The world flag alone does not decide: a versus level, a mini game (any value but -1) or a meta
// game is excluded first.
bool WorldWalkKind::Plays(const LevelManager& l) const {
    return !l.vsLevel && l.MiniGameProp == -1 && !l.isMetaGame && l.isWorldMode;
}

// The start camera's return to the follow view is not wanted here.
void WorldWalkKind::OnLoaded(IKControll& game) const {
    game.levelManager->CancelInvoke("BackToResetCamera");
    game.LookAtWorld();
}

void WorldWalkKind::OnStart(IKControll& game) const {
    Show(game.StartGamePanal, false);
    if (UIObjectContainer* hud = UIObjectContainer::Instance()) hud->EnableSomeScreenButton(0, false);
    game.Invoke("ShowWorldCloseButton", kCloseButtonDelay);
}

}  // namespace game
