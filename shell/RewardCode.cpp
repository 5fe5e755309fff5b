/*
 * Turns reward codes into names and message text, and plain integers into codes. RewardCodeOf
 * holds the range check, and RewardCodeName goes through it before it indexes the name table, so
 * RewardCodeText can print an out-of-range code too. The table and the list both rely on the
 * values running from 1 to kRewardCodeCount without gaps.
 */
#include "shell/RewardCode.h"

namespace game {
namespace {

// By value, from 1.
constexpr std::array<std::string_view, kRewardCodeCount> kNames = {
    "UnlockCharacter",      "MultipleReward", "MultipleRewardBasketball", "DoubleDailyReward",       // 1-4
    "PlayStory",            "SpecialReward",  "DoubleSpinReward",         "FreeSpin",                // 5-8
    "MultipleRewardFootball", "SkipFootball", "SkipBasketball",           "SkipLevel",               // 9-12
    "GlovesPower",          "UnlockWorldMeta", "SpecialLevel",            "ParachuteMoney",          // 13-16
    "RingFightPower",       "BonusLevel",     "UnlockWorldCharacter",     "WorldReward",             // 17-20
    "GolfStick",            "SpecialMission", "ClawsPower",               "KnucklesPower",           // 21-24
    "SpringsPower",         "TreasureBox",    "BaseballBat",                                         // 25-27
};

constexpr std::array<RewardCode, kRewardCodeCount> MakeAll() {
    std::array<RewardCode, kRewardCodeCount> all{};
    // Index 0 becomes code 1 and index 26 becomes code 27; a gap in the enum would put a value
    // here that has no member.
    for (int i = 0; i < kRewardCodeCount; ++i) all[size_t(i)] = RewardCode(i + 1);
    return all;
}

}  // namespace

const std::array<RewardCode, kRewardCodeCount>& AllRewardCodes() {
    static constexpr std::array<RewardCode, kRewardCodeCount> all = MakeAll();
    return all;
}

std::optional<RewardCode> RewardCodeOf(int value) {
    if (value < 1 || value > kRewardCodeCount) return std::nullopt;
    return RewardCode(value);
}

std::string_view RewardCodeName(RewardCode code) {
    if (!RewardCodeOf(int(code))) return "no reward code";
    // Code 12 reads index 11, SkipLevel; the check above keeps the index within 0 to 26.
    return kNames[size_t(int(code) - 1)];
}

std::string RewardCodeText(RewardCode code) {
    return std::to_string(int(code)) + " (" + std::string(RewardCodeName(code)) + ")";
}

}  // namespace game
