#pragma once
// The reward codes of the powers: the gloves (13) and the ring-fight power (17) grant
// a power with its show; claws, knuckles and springs (23-25) grant it and leave exactly
// their own props on the character's hands. Also the operations that ask for them.
namespace game {

// Registers them with RewardActions; once per process, after the types.
void RegisterPowerRewards();

}  // namespace game
