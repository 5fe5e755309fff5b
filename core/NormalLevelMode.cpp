#include "core/NormalLevelMode.h"

#include "core/IKControll.h"
#include "platform/core/Log.h"
#include "shell/StoreKeys.h"
#include "shell/Saturating.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

bool NormalLevelMode::WorldClaimed(const LevelChoice& c) {
    return c.metaIndex == -1 && (c.worldShown || (!c.specialMission && c.worldRequested)) && c.worldInScene;
}

bool NormalLevelMode::Claims(const LevelChoice& c) const {
    return c.metaIndex == -1 && (!c.specialMission || c.worldShown) && !WorldClaimed(c);
}

const Levels* NormalLevelMode::Load(IKControll& game) const {
    if (!game.PrepareMenuLoad()) return nullptr;
    const int n = Next(keys::Level.Get());
    LevelReports::Send(PlayMode::Normal, LevelReports::Status::Start, n);
    platform::Log::Transcript(fmt::format("level start: level {}", n));
    const Levels* entry = IKControll::Entry(game.levels1, game.currentLevel, "levels1");
    if (entry && entry->Prefeb && keys::LoadMisson.Get() != 1) game.SettleBonusPanel();
    return entry;
}

// A won level that asks for a meta level plays it next; the normal level moves past it
// either way (during a special mission it stays where it was).
int NormalLevelMode::Claim(IKControll& game) const {
    int won = keys::Level.Get();
    const bool inMission = keys::LoadMisson.Get() == 1;
    const auto& requests = game.metaLevelsLoadRequest;
    const auto request = std::find(requests.begin(), requests.end(), won);
    if (request == requests.end()) {
        game.ShouldShowMetaWorldAfterLevel();
        won = Next(won);
        if (!inMission) keys::Level.Set(won);
        return won;
    }
    const size_t k = size_t(request - requests.begin());
    if (k < game.metaLevelsLoadIndex.size()) {
        game.metaIndex = game.metaLevelsLoadIndex[k];
        keys::MetaLevel.Set(game.metaIndex);
    }
    if (!inMission) keys::Level.Set(Next(won));
    return won;
}

// A special mission stays pending: only the normal level moves on.
void NormalLevelMode::Skip(IKControll&) const { keys::Level.Set(Next(keys::Level.Get())); }

int NormalLevelMode::ReportNumber(const IKControll&) const { return Next(keys::Level.Get()); }

}  // namespace game
