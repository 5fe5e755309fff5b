#pragma once
// The reward codes the content can ask for, for `limbrush --check-data`: every callback
// entry of a scene or template file ({"target": {"ref": "id/Type"}, "method": "Name"})
// that binds an operation asking for a rewarded video (RewardActions::AskedBy). Those
// whose code has no action are problems: the player would watch the video for nothing.
// Codes no content can ask for (their screens are not built yet) are none of its business.
#include "shell/RewardCode.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace game {

class RewardReach {
public:
    // Adds the asks bound in the data file `file`; a file that does not parse adds none
    // (loading it reports why).
    void AddFile(const std::string& file);
    // Adds the asks bound anywhere in `data`, the contents of `file`.
    void Add(const std::string& file, const nlohmann::json& data);
    // One line per file and asking operation whose code has no action.
    std::vector<std::string> Unpaid() const;

private:
    struct Ask {
        std::string file, operation;
        RewardCode code;
        bool operator==(const Ask&) const = default;
    };
    void AddEntry(const std::string& file, const nlohmann::json& entry);

    std::vector<Ask> asks_;
};

}  // namespace game
