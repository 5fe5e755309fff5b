/*
 * Finds the mini-game component on the played level's own object, null without a level.
 */
#include "character/LevelMiniGame.h"

#include "character/LevelContext.h"
#include "character/LevelStage.h"

namespace game {

LevelMiniGame* LevelMiniGame::OnLevel() {
    LevelStage* level = CurrentLevel();
    return level ? level->gameObject().GetComponent<LevelMiniGame>() : nullptr;
}

}  // namespace game
