#pragma once
// The runs whose tasks hold hurdles, shooters or powers: still runs with actions (start
// sends the character running), named for the built-in player by what they hold —
// "power" with a power pick-up, "shooter" with a shooter or a projectile, "hurdle" with
// a moving or scripted hurdle. A scripted obstacle on the first task's enter trigger
// starts its clips as the level starts, and the try-power button shows until the first action.
#include "core/LevelKindHandler.h"

namespace game {

class HurdleKind : public LevelKindHandler {
public:
    bool Plays(const LevelManager& level) const override;
    std::string Kind(const LevelManager& level) const override;
    void OnStart(IKControll& game) const override;
};

}  // namespace game
