#pragma once
// A fight level (`LevelManager.vsLevel`): the versus screen shows as it loads, and
// start sends the character walking into the ring (`IKControll.StartFight`).
#include "core/LevelKindHandler.h"

namespace game {

class FightKind : public LevelKindHandler {
public:
    bool Plays(const LevelManager& level) const override;
    std::string Kind(const LevelManager&) const override { return "fight"; }
    void OnLoaded(IKControll& game) const override;
    void OnStart(IKControll& game) const override;
};

}  // namespace game
