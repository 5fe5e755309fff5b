#pragma once
// The open world, asked for with "SendMeToWorld" = 1 or after a level
// (`IKControll.showWorld`): the scene's `WorldLevel` is created in place of a level.
// It is played from the normal levels' menu and shares their claim and skip.
#include "core/NormalLevelMode.h"

namespace game {

class OpenWorldMode : public NormalLevelMode {
public:
    bool Claims(const LevelChoice& choice) const override { return WorldClaimed(choice); }
    std::string_view Kind() const override { return "world"; }
    const Levels* Load(IKControll& game) const override;
    void ShowLevelLabel(IKControll& game, const Levels* record) const override;
};

}  // namespace game
