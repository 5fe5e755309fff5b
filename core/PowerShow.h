#pragma once
// What the level controller asks of the character's power component
// (`IKControll.playerPowers`, in the hurdles folder): the two power shows played when a
// power video was watched.
namespace game {

class PowerShow {
public:
    virtual ~PowerShow() = default;
    // The character freezes in a glow, the camera turns to it, opponents stand still.
    virtual void ShowPowerAnim() = 0;
    // The same, shorter and without the camera turn (a ring fight).
    virtual void ShowPowerAnimRingFight() = 0;
};

}  // namespace game
