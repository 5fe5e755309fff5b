#pragma once
// Level play's part of the rewarded-video reward table: the actions of the codes level
// play owns (skip level, multiplied win reward, special reward and levels, bonus level,
// special mission, parachute money, golf stick, treasure box, baseball bat), each
// reaching its owner through the owner's single instance (a missing owner pays nothing),
// and the operations of level play's screens that ask for a video with each code.
namespace game {

// Registers them with RewardActions; once per process.
void RegisterLevelPlayRewards();

}  // namespace game
