/*
 * Handles levels flagged vsLevel, showing the versus screen on load and preparing the character's
 * health before the fight starts.
 */
#include "combat/FightKind.h"

#include "combat/HealthController.h"
#include "core/IKControll.h"
#include "core/LevelManager.h"
#include "shell/Shown.h"

namespace game {

bool FightKind::Plays(const LevelManager& level) const { return level.vsLevel; }

void FightKind::OnLoaded(IKControll& game) const { Show(game.VSScreenPanal, true); }

void FightKind::OnStart(IKControll& game) const {
    GiveCharacterHealth(game);
    game.StartFight();
}

// A character with its own health component keeps its values. Otherwise both health and its
// maximum start at 100, and initialPos records where the character stands now.
void FightKind::GiveCharacterHealth(IKControll& game) {
    if (!game.player || game.player->GetComponent<HealthController>()) return;
    auto* health = game.player->AddComponent<HealthController>();
    health->Health = health->maxHealth = kCharacterHealth;
    health->forces = {kCharacterPush};
    health->initialPos = game.player->transform().position();
    game.playerHealthController = health;
}

}  // namespace game
