#pragma once
// The mark of a character's health component (in combat): the level controller keeps
// the loaded character's one (`IKControll.playerHealthController`) without knowing
// its type; the fight code that reads it casts it back.
namespace game {

class CharacterHealth {
public:
    virtual ~CharacterHealth() = default;
};

}  // namespace game
