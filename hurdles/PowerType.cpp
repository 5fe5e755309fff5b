/*
 * Looks up a power's reward code and name in one constant table, indexed by the enum's number and
 * reached through a range-checked helper.
 */
#include "hurdles/PowerType.h"

#include "shell/RewardCode.h"

#include <array>

namespace game {

namespace {

struct PowerEntry {
    RewardCode code;
    std::string_view name;
};

// Rows must stand in PowerType order: Springs is 4, so it reads the fifth row.
constexpr std::array<PowerEntry, 7> kPowers{{
    {RewardCode::GlovesPower, "SimpleGloves"},
    {RewardCode::GolfStick, "GolfStick1"},
    {RewardCode::ClawsPower, "Claws"},
    {RewardCode::KnucklesPower, "Knuckles"},
    {RewardCode::SpringsPower, "Springs"},
    {RewardCode::TreasureBox, "TreasureBox"},
    {RewardCode::BaseballBat, "BaseBallBat"},
}};

const PowerEntry* Entry(PowerType power) {
    const int i = int(power);
    // Buttons pass plain numbers cast to PowerType, so -1 or 7 can arrive and gives null.
    return i >= 0 && i < int(kPowers.size()) ? &kPowers[size_t(i)] : nullptr;
}

}  // namespace

int PowerRewardCode(PowerType power) {
    const PowerEntry* entry = Entry(power);
    return entry ? int(entry->code) : 0;
}

std::string_view PowerName(PowerType power) {
    const PowerEntry* entry = Entry(power);
    return entry ? entry->name : std::string_view();
}

}  // namespace game
