#pragma once
// The hands of a simulated player of a given skill (0 to 1): how many frames it takes to
// react to something new on the screen, and how far from a goal its finger lands. Skill 1
// reacts at once and lands on the goal; lower skills react later and spread wider, with a
// seeded random source of their own so the game's random numbers stay as they are.
#include "platform/math/RandomSource.h"
#include "platform/math/Vector2.h"

#include <cstdint>

namespace game {

class PlayerSkill {
public:
    PlayerSkill(float skill, std::uint32_t seed);

    // Frames to wait before the first touch of a new button or handle.
    int ReactionFrames();
    // Where the finger lands off a goal, in screen pixels; `tries` earlier misses of the same
    // goal narrow it (the player corrects), so every goal is reached in the end.
    platform::Vector2 AimError(int tries, float screenHeight);
    // True with the given chance (a seeded choice).
    bool Chance(float chance);

private:
    float skill_;
    platform::RandomSource random_;
};

}  // namespace game
