// Reward codes: each member carries its code of the reward table and the name messages
// show; values that are no code (0 = none set, past the last) have no member.
#include "shell/RewardCode.h"

#include <gtest/gtest.h>

using namespace game;

TEST(RewardCode, MembersCarryTheirCodesAndNames) {
    const struct {
        RewardCode code;
        int value;
        const char* text;
    } cases[] = {
        {RewardCode::UnlockCharacter, 1, "1 (UnlockCharacter)"},
        {RewardCode::MultipleReward, 2, "2 (MultipleReward)"},
        {RewardCode::MultipleRewardFootball, 9, "9 (MultipleRewardFootball)"},
        {RewardCode::SkipLevel, 12, "12 (SkipLevel)"},
        {RewardCode::GlovesPower, 13, "13 (GlovesPower)"},
        {RewardCode::BonusLevel, 18, "18 (BonusLevel)"},
        {RewardCode::SpecialMission, 22, "22 (SpecialMission)"},
        {RewardCode::BaseballBat, 27, "27 (BaseballBat)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(int(c.code), c.value);
        EXPECT_EQ(RewardCodeOf(c.value), c.code) << c.value;
        EXPECT_EQ(RewardCodeText(c.code), c.text);
    }
}

TEST(RewardCode, AllCodesRunFromOneToTwentySevenAndOtherValuesAreNone) {
    int expected = 1;
    for (RewardCode code : AllRewardCodes()) {
        EXPECT_EQ(int(code), expected++);
        EXPECT_NE(RewardCodeName(code), "no reward code") << int(code);
    }
    for (int value : {0, -1, 28})
        EXPECT_EQ(RewardCodeOf(value), std::nullopt) << value;
    EXPECT_EQ(RewardCodeText(RewardCode(0)), "0 (no reward code)");
}
