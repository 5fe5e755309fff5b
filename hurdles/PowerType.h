#pragma once
// The powers a rewarded video can grant, with the reward code each is asked for by
// (codes of no power give 0) and the name its video placement ends with.
#include <string_view>

namespace game {

enum class PowerType : int {
    SimpleGloves = 0,
    GolfStick1 = 1,
    Claws = 2,
    Knuckles = 3,
    Springs = 4,
    TreasureBox = 5,
    BaseBallBat = 6,
};

int PowerRewardCode(PowerType power);
std::string_view PowerName(PowerType power);

}  // namespace game
