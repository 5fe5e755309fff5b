#pragma once
// A walk in the open world: start only clears the start panel and the screen button;
// the player steers the character from there.
#include "core/LevelKindHandler.h"

namespace game {

class WorldWalkKind : public LevelKindHandler {
public:
    bool Plays(const LevelManager& level) const override;
    std::string Kind(const LevelManager&) const override { return "world"; }
    void OnStart(IKControll& game) const override;
};

}  // namespace game
