#pragma once
// The catalogue of every key the game keeps in the progress store, for the `store`
// command: the fixed keys of StoreKeys.h with their types and defaults, the members of
// the key families, and the keys of the engine's daily-reward calendar.
#include "platform/device/StoreCatalogue.h"

namespace game::keys {

platform::StoreCatalogue Catalogue();

}  // namespace game::keys
