#pragma once
// The hurdles folder's start-up registration: its component types, its level kind and
// (RegisterPowerRewards) the reward codes of the powers.
#include "platform/scene/TypeRegistry.h"

namespace game {

void RegisterHurdles(platform::TypeRegistry& registry);

}  // namespace game
