#pragma once
// A mini-game level (`LevelManager.MiniGameProp` set, not a ball sport): start walks
// the character in with the level's prop in its hand.
#include "core/LevelKindHandler.h"

namespace game {

class MiniGameKind : public LevelKindHandler {
public:
    bool Plays(const LevelManager& level) const override;
    std::string Kind(const LevelManager& level) const override { return "minigame:" + GameName(level); }
    void OnStart(IKControll& game) const override;
};

}  // namespace game
