#pragma once
// The special missions: catalogue `specialLevels` at "speicalLevelIndex", asked for
// with "LoadMisson" = 1. Each completion moves the index on (after the last the set
// starts again and pays its bonus); claims and skips leave "Level" where it was.
#include "core/NormalLevelMode.h"

namespace game {

class MissionMode : public NormalLevelMode {
public:
    bool Claims(const LevelChoice& choice) const override;
    const Levels* Load(IKControll& game) const override;
    // The mission's own name over the bar of mission numbers.
    void ShowLevelLabel(IKControll& game, const Levels* record) const override;
    void OnWin(IKControll& game) const override;
    PlayMode ReportMode() const override { return PlayMode::SpecialMission; }
    int ReportNumber(const IKControll& game) const override;

private:
    static int StoredMission(const IKControll& game);
};

}  // namespace game
