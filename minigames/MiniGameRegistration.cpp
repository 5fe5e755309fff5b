#include "minigames/MiniGameRegistration.h"

#include "core/PlayModes.h"
#include "minigames/MiniGameKind.h"

namespace game {

void RegisterMiniGames(platform::TypeRegistry&) { PlayModes::AddKind(std::make_unique<MiniGameKind>()); }

}  // namespace game
