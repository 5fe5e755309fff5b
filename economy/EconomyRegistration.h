#pragma once
// The economy's registration: its menu screens' component types and records, and the
// actions of the reward codes it owns (character unlock, daily reward, story, the two
// fortune-wheel videos) with the operations that ask for them.
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterEconomy(platform::TypeRegistry& registry);
// Once per process, after RegisterEconomy (the asking operations must be registered types).
void RegisterEconomyRewards();

}  // namespace game
