#pragma once
// The meta levels: catalogue `metaLevels` at "MetaLevel" (not -1), a ball-sport game
// or a scene of its own. The label shows the entry's name; the fail panel offers a
// retry; a claim or a skip clears "MetaLevel" (a claim also sends the player to the
// open world unless a story was played).
#include "core/PlayModeHandler.h"

namespace game {

class MetaLevelMode : public PlayModeHandler {
public:
    bool Claims(const LevelChoice& choice) const override;
    const Levels* Load(IKControll& game) const override;
    void ShowLevelLabel(IKControll& game, const Levels* record) const override;
    bool OffersSkipOnFail() const override { return false; }
    int Claim(IKControll& game) const override;
    void Skip(IKControll& game) const override;
    PlayMode ReportMode() const override { return PlayMode::Meta; }
    int ReportNumber(const IKControll& game) const override;
};

}  // namespace game
