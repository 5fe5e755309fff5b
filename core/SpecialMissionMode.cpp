/*
 * The play mode for special missions: Claims decides whether a level choice belongs here, Load
 * leaves the world view and returns the record at the stored mission index, and a win is handed to
 * the controller.
 */
#include "core/SpecialMissionMode.h"

#include "core/IKControll.h"
#include "platform/core/Log.h"
#include "shell/Shown.h"

#include <fmt/format.h>

namespace game {

bool SpecialMissionMode::Claims(const LevelChoice& c) const {
    // The mission flag alone is not enough: a chosen meta level or a shown world rules this mode
    // out.
    return c.metaIndex == -1 && c.specialMission && !c.worldShown;
}

const Levels* SpecialMissionMode::Load(IKControll& game) const {
    game.showWorld = false;
    Show(game.MainMenuButtons, true);
    Show(game.PauseButton, true);
    const int mission = IKControll::speicalLevelIndex();
    // The stored index counts from 0 and reports from 1, as in ReportNumber.
    LevelReports::Send(PlayMode::SpecialMission, LevelReports::Status::Start, mission + 1);
    platform::Log::Transcript(fmt::format("level start: special mission {}", mission + 1));
    return IKControll::Entry(game.specialLevels, mission, "specialLevels");
}

// "LEVEL 1" over a mission would pass it off as the first level again.
void SpecialMissionMode::ShowLevelLabel(IKControll& game, const Levels* record) const {
    NormalLevelMode::ShowLevelLabel(game, record);
    // Set after the call above so that the record's own name wins; an empty name leaves the label
    // as it was.
    if (record && !record->LevelName.empty() && game.levelNoTxt) game.levelNoTxt->text = record->LevelName;
}

void SpecialMissionMode::OnWin(IKControll& game) const { game.AdvanceSpecialMission(); }

int SpecialMissionMode::ReportNumber(const IKControll&) const { return IKControll::speicalLevelIndex() + 1; }

}  // namespace game
