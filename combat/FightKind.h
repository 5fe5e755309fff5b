#pragma once
// A fight level (`LevelManager.vsLevel`): the versus screen shows as it loads, and
// start sends the character walking into the ring (`IKControll.StartFight`). A
// character that comes to the fight without a health component of its own gets a
// fresh one, so the opponent's blows can push it back and carry it to get-up points.
#include "core/LevelKindHandler.h"

namespace game {

class FightKind : public LevelKindHandler {
public:
    static constexpr float kCharacterHealth = 100.0f;
    static constexpr int kCharacterPush = 60;

    bool Plays(const LevelManager& level) const override;
    std::string Kind(const LevelManager&) const override { return "fight"; }
    void OnLoaded(IKControll& game) const override;
    void OnStart(IKControll& game) const override;

private:
    static void GiveCharacterHealth(IKControll& game);
};

}  // namespace game
