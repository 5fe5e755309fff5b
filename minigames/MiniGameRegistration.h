#pragma once
// Registers what the mini-games add to the game: the mini-game levels' kind.
namespace platform {
class TypeRegistry;
}

namespace game {

void RegisterMiniGames(platform::TypeRegistry& registry);

}  // namespace game
