#include "app/PlayerSkill.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float kSlowestReaction = 45.0f;  // frames a skill-0 player waits on average (0.75 s)
constexpr float kWidestAim = 0.3f;         // a skill-0 finger's spread, in screen heights
constexpr std::uint32_t kOwnStream = 0x9e3779b9u;  // keeps the player's draws apart from the game's

}  // namespace

PlayerSkill::PlayerSkill(float skill, std::uint32_t seed)
    : skill_(std::clamp(skill, 0.0f, 1.0f)), random_(seed ^ kOwnStream) {}

int PlayerSkill::ReactionFrames() {
    if (skill_ >= 1.0f) return 0;
    return int(std::lround(kSlowestReaction * (1.0f - skill_) * random_.Range(0.5f, 1.5f)));
}

platform::Vector2 PlayerSkill::AimError(int tries, float screenHeight) {
    if (skill_ >= 1.0f) return platform::Vector2();
    const float spread = kWidestAim * screenHeight * (1.0f - skill_) / float(1 << std::min(tries, 8));
    return random_.insideUnitCircle() * spread;
}

bool PlayerSkill::Chance(float chance) { return chance >= 1.0f || (chance > 0.0f && random_.value() < chance); }

}  // namespace game
