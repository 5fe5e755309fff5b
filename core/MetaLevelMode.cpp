/*
 * Runs a meta level from its claim on the level choice, through loading and the start report, to
 * its end. The running index lives in the controller and a saved copy in keys::MetaLevel; reports
 * use the index moved on by Next.
 */
#include "core/MetaLevelMode.h"

#include "core/BonusLevelMode.h"
#include "core/IKControll.h"
#include "platform/core/Log.h"
#include "shell/Shown.h"
#include "shell/StoreKeys.h"
#include "shell/Saturating.h"

#include <fmt/format.h>

namespace game {

bool MetaLevelMode::Claims(const LevelChoice& c) const {
    return c.metaIndex != -1 && c.metaIndex != IKControll::kSpecialEventLevel && !BonusRoundMode::IsBonusRound(c.metaIndex);
}

const Levels* MetaLevelMode::Load(IKControll& game) const {
    game.showWorld = false;
    Show(game.MainMenuButtons, false);
    Show(game.PauseButton, true);
    LevelReports::Send(PlayMode::Meta, LevelReports::Status::Start, Next(game.metaIndex));
    platform::Log::Transcript(fmt::format("level start: meta level {}", Next(game.metaIndex)));
    return IKControll::Entry(game.metaLevels, game.metaIndex, "metaLevels");
}

void MetaLevelMode::ShowLevelLabel(IKControll& game, const Levels* record) const { game.ShowLevelTitle(record); }

// Clears the running index and the saved key together, then returns the normal level. ReportNumber
// reads the saved key, so ask for it before this call.
int MetaLevelMode::Claim(IKControll& game) const {
    IKControll::SetSendMeToWorld(game.IPlayedStory ? 0 : 1);
    game.metaIndex = -1;
    keys::MetaLevel.Set(keys::MetaLevelNone);
    return keys::Level.Get();
}

void MetaLevelMode::Skip(IKControll&) const { keys::MetaLevel.Set(keys::MetaLevelNone); }

int MetaLevelMode::ReportNumber(const IKControll&) const { return Next(keys::MetaLevel.Get()); }

}  // namespace game
