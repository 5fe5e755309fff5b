#pragma once
// The rewarded-video reward table: what each reward code pays, reached through its
// owner's single instance (a missing owner pays nothing). Registers the actions with
// Data_Corvane; codes whose owners are not built yet have no action.
namespace game {

void RegisterLevelRewardActions();

}  // namespace game
