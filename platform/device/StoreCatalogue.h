#pragma once
// What a program knows of the keys it keeps in the progress store, for the `store`
// command: the type and default of each key it can name (a fixed key or a member of a
// key family), and the names to suggest when a key is mistyped.
#include "platform/device/StoreBackend.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct StoreKeyInfo {
    bool text = false;    // the key holds text (otherwise a 32-bit integer)
    StoreValue fallback;  // what readers get while it was never written
};

class StoreCatalogue {
public:
    using Lookup = std::function<std::optional<StoreKeyInfo>(std::string_view key)>;

    // `lookup` answers for every key the program uses (nothing: not one of its keys);
    // `names` are the fixed keys and family patterns ("Player_Unlock_<n>") it suggests.
    StoreCatalogue(Lookup lookup, std::vector<std::string> names)
        : lookup_(std::move(lookup)), names_(std::move(names)) {}

    std::optional<StoreKeyInfo> Find(std::string_view key) const { return lookup_(key); }
    // The known name closest to a mistyped key (fewest single-letter edits, case ignored).
    std::string Nearest(std::string_view key) const;

private:
    Lookup lookup_;
    std::vector<std::string> names_;
};

}  // namespace platform
