#pragma once
#include "platform/device/StoreCatalogue.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace platform {

// The developer's and player's view of a save: `store dump | get KEY | set KEY VALUE | reset`.
// args are the words after "store"; an empty storePath means ProgressStore::DefaultPath().
// Values print as `key = value`, texts quoted.
// Without a catalogue any key goes: `set` stores an integer when VALUE is a whole 32-bit
// integer, otherwise a text, and `get` of a key not stored exits 1. With the program's
// catalogue a key must be one of its keys (otherwise exit 2, naming the nearest known
// key), `set` must give a value of the key's type (exit 2 otherwise), and `get` of a key
// never written prints its default.
// Returns the exit status: 0 done, 1 the key is not stored (get, no catalogue) or the
// file could not be written, 2 bad or missing arguments.
int RunStoreCommand(const std::vector<std::string>& args, const std::string& storePath, std::ostream& out,
                    std::ostream& err, const StoreCatalogue* catalogue = nullptr);

}  // namespace platform
