#pragma once
// The normal levels: catalogue `levels1` at "Level" (past its end one random level,
// kept until a reward is taken). A claim moves "Level" on, or starts the meta level a
// won level asks for; a skip moves "Level" on. The special mission and the open world
// are played from the same menu and share this mode's claim and skip.
#include "core/PlayModeHandler.h"

namespace game {

class NormalLevelMode : public PlayModeHandler {
public:
    bool Claims(const LevelChoice& choice) const override;
    const Levels* Load(IKControll& game) const override;
    int Claim(IKControll& game) const override;
    void Skip(IKControll& game) const override;
    PlayMode ReportMode() const override { return PlayMode::Normal; }
    int ReportNumber(const IKControll& game) const override;

protected:
    // The open world is asked for and the scene has one.
    static bool WorldClaimed(const LevelChoice& choice);
};

}  // namespace game
