#pragma once
// One kind of level, told by the level's own template (a run with actions, a fight, a
// mini-game, a ball sport, a walk in the open world): what creating it and pressing
// start do. The modes above level play (combat/, minigames/, meta/) add their kinds
// to `PlayModes` from their folders' registration.
#include <string>

namespace game {

class IKControll;
class LevelManager;

class LevelKindHandler {
public:
    virtual ~LevelKindHandler() = default;

    virtual bool Plays(const LevelManager& level) const = 0;
    // The built-in player's name for such levels ("normal", "fight", "minigame:<game>", ...).
    virtual std::string Kind(const LevelManager& level) const = 0;
    // Right after the level was created and its first task set.
    virtual void OnLoaded(IKControll&) const {}
    // The start button: the character sets off.
    virtual void OnStart(IKControll& game) const = 0;

protected:
    // The level's template name in lower case ("Cricket(Clone)" gives "cricket").
    static std::string GameName(const LevelManager& level);
};

}  // namespace game
