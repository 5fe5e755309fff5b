#pragma once
// The level controller's side of what the menu screens ask (economy/MenuHost): the open
// world, the loading panel, restarts and reloads, the meta levels of the catalogue and
// the gameplay camera, each through the single instances of the main scene (skipped
// while there is none). UseLevelMenuHost() makes it the host the screens reach.
namespace game {

void UseLevelMenuHost();

}  // namespace game
