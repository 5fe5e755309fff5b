#pragma once
// The reward codes of rewarded videos: a screen stores one in Data_Corvane::WatchVideoIndex
// before it asks for a video, and the code's action pays when the video was watched. Each
// member is named after what it pays; the values are the codes scene data and the ad
// adapters carry as plain integers, so they never change.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class RewardCode : int {
    UnlockCharacter = 1,
    MultipleReward = 2,
    MultipleRewardBasketball = 3,
    DoubleDailyReward = 4,
    PlayStory = 5,
    SpecialReward = 6,
    DoubleSpinReward = 7,
    FreeSpin = 8,
    MultipleRewardFootball = 9,
    SkipFootball = 10,
    SkipBasketball = 11,
    SkipLevel = 12,
    GlovesPower = 13,
    UnlockWorldMeta = 14,
    SpecialLevel = 15,
    ParachuteMoney = 16,
    RingFightPower = 17,
    BonusLevel = 18,
    UnlockWorldCharacter = 19,
    WorldReward = 20,
    GolfStick = 21,
    SpecialMission = 22,
    ClawsPower = 23,
    KnucklesPower = 24,
    SpringsPower = 25,
    TreasureBox = 26,
    BaseballBat = 27,
};

inline constexpr int kRewardCodeCount = 27;

// Every code, in order of value.
const std::array<RewardCode, kRewardCodeCount>& AllRewardCodes();

// The code with this value; none for values that are no code (0 = no code set).
std::optional<RewardCode> RewardCodeOf(int value);

// The member's name ("SkipLevel"; "no reward code" for other values).
std::string_view RewardCodeName(RewardCode code);
// The value and the name, for messages: "12 (SkipLevel)".
std::string RewardCodeText(RewardCode code);

}  // namespace game
