#pragma once
// A walk in the open world: the camera follows the character in the world's view (45)
// from the load on; start clears the start panel and the screen button and schedules
// the world's close button a second later; the player steers the character from there.
#include "core/LevelKindHandler.h"

namespace game {

class WorldWalkKind : public LevelKindHandler {
public:
    static constexpr float kCloseButtonDelay = 1.0f;

    bool Plays(const LevelManager& level) const override;
    std::string Kind(const LevelManager&) const override { return "world"; }
    void OnLoaded(IKControll& game) const override;
    void OnStart(IKControll& game) const override;
};

}  // namespace game
