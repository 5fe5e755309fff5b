#include "core/MissionMode.h"

#include "core/IKControll.h"
#include "platform/core/Log.h"
#include "shell/Saturating.h"
#include "shell/Shown.h"
#include "shell/Saturating.h"

#include <fmt/format.h>

namespace game {

// A stored mission outside the list (an older save, a hand edit) would stop every
// launch at a missing level: the set starts again at the first mission, and the store
// is put right.
int MissionMode::StoredMission(const IKControll& game) {
    const int mission = IKControll::speicalLevelIndex();
    if (game.specialLevels.empty() || (mission >= 0 && size_t(mission) < game.specialLevels.size())) return mission;
    platform::Log::Dev(fmt::format("special mission {} is not in the list: starting again at the first", mission));
    IKControll::SetSpeicalLevelIndex(0);
    return 0;
}

bool MissionMode::Claims(const LevelChoice& c) const {
    return c.metaIndex == -1 && c.specialMission && !c.worldShown;
}

const Levels* MissionMode::Load(IKControll& game) const {
    game.showWorld = false;
    Show(game.MainMenuButtons, true);
    Show(game.PauseButton, true);
    const int mission = StoredMission(game);
    LevelReports::Send(PlayMode::SpecialMission, LevelReports::Status::Start, Next(mission));
    platform::Log::Transcript(fmt::format("level start: special mission {}", Next(mission)));
    return IKControll::Entry(game.specialLevels, mission, "specialLevels");
}

// "LEVEL 1" over a mission would pass it off as the first level again.
void MissionMode::ShowLevelLabel(IKControll& game, const Levels* record) const {
    NormalLevelMode::ShowLevelLabel(game, record);
    if (record && !record->LevelName.empty() && game.levelNoTxt) game.levelNoTxt->text = record->LevelName;
}

void MissionMode::OnWin(IKControll& game) const { game.AdvanceSpecialMission(); }

int MissionMode::ReportNumber(const IKControll&) const { return Next(IKControll::speicalLevelIndex()); }

}  // namespace game
