#include "combat/CombatRegistration.h"

#include "combat/FightKind.h"
#include "core/PlayModes.h"

namespace game {

void RegisterCombat(platform::TypeRegistry&) { PlayModes::AddKind(std::make_unique<FightKind>()); }

}  // namespace game
