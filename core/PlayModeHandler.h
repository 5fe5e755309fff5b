#pragma once
// One play mode of the level controller: the catalogue a load plays from (normal
// level, meta level, bonus level, special mission, open world) and what differs by it
// — which level to load and its start report, the level label, the sky, what the win
// panel offers, what a claim or a skip records, and the number the reports carry.
// Handlers are stateless: the state they read and change is the controller's and the
// store's. `PlayModes` holds them and picks the one whose Claims holds.
#include "core/LevelReports.h"

#include <memory>
#include <string_view>

namespace platform {
class Material;
}

namespace game {

class IKControll;
struct Levels;

// What decides the play mode of a load or of the level in play.
struct LevelChoice {
    int metaIndex = -1;           // "MetaLevel" (-1: none)
    bool specialMission = false;  // "LoadMisson" = 1
    bool worldShown = false;      // the open world is asked for (`IKControll.showWorld`)
    bool worldRequested = false;  // "SendMeToWorld" = 1
    bool worldInScene = false;    // the scene has an open world (`IKControll.WorldLevel`)
};

class PlayModeHandler {
public:
    virtual ~PlayModeHandler() = default;

    virtual bool Claims(const LevelChoice& choice) const = 0;
    // The built-in player's name for the mode's levels; empty: the level's own kind.
    virtual std::string_view Kind() const { return {}; }

    // Chooses what this load plays, sets the HUD for it and sends the start report:
    // the catalogue entry to create, or null when there is none (or the mode created
    // the level itself).
    virtual const Levels* Load(IKControll& game) const = 0;
    virtual void ShowLevelLabel(IKControll& game, const Levels* record) const;
    virtual std::shared_ptr<platform::Material> Sky(const IKControll& game, const Levels& record) const;

    // ---- the win panel ----
    // Runs once per completion, before the reward character's step.
    virtual void OnWin(IKControll&) const {}
    virtual bool ShowsBonusGift() const { return false; }
    virtual bool OffersRewardCharacter() const { return true; }

    // ---- the fail panel ----
    virtual bool OffersSkipOnFail() const { return true; }

    // What a claim records for the next load; returns the normal level the next load plays.
    virtual int Claim(IKControll& game) const = 0;
    // What skipping the level records.
    virtual void Skip(IKControll& game) const = 0;

    virtual PlayMode ReportMode() const = 0;
    // The level's number in the reports, as the player sees it.
    virtual int ReportNumber(const IKControll& game) const = 0;
};

}  // namespace game
