#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace platform {

// The developer's and player's view of a save: `store dump | get KEY | set KEY VALUE | reset`.
// args are the words after "store"; an empty storePath means ProgressStore::DefaultPath().
// Values print as `key = value`, texts quoted. `set` stores an integer when VALUE is a
// whole 32-bit integer, otherwise a text. Returns the exit status: 0 done, 1 the key is
// not stored (get) or the file could not be written, 2 bad or missing arguments.
int RunStoreCommand(const std::vector<std::string>& args, const std::string& storePath, std::ostream& out,
                    std::ostream& err);

}  // namespace platform
