/*
 * Searches JSON content for callback entries that ask for a rewarded video, and lists those whose
 * reward code has no action. Files are parsed and walked recursively, matches gather in one list
 * without repeats, and Unpaid filters that list, so it covers only what was added before the call.
 */
#include "app/RewardReach.h"

#include "services/RewardActions.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace game {

void RewardReach::AddFile(const std::string& file) {
    std::ifstream in(file);
    // With exceptions off, a missing or malformed file gives a discarded value.
    nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
    if (!data.is_discarded()) Add(file, data);
}

void RewardReach::Add(const std::string& file, const nlohmann::json& data) {
    // An object's children are still visited after it is tested, so entries nested inside entries
    // are found.
    if (data.is_object()) AddEntry(file, data);
    if (data.is_structured())
        for (const auto& child : data) Add(file, child);
}

// A callback entry names its target component as "id/Type".
void RewardReach::AddEntry(const std::string& file, const nlohmann::json& entry) {
    auto method = entry.find("method");
    auto target = entry.find("target");
    if (method == entry.end() || !method->is_string() || target == entry.end() || !target->is_object()) return;
    const std::string ref = target->value("ref", "");
    const size_t slash = ref.find('/');
    if (slash == std::string::npos) return;
    // A ref "7/Panel" with method "Claim" gives the operation "Panel.Claim".
    const std::string type = ref.substr(slash + 1), name = method->get<std::string>();
    const auto code = RewardActions::AskedBy(type, name);
    if (!code) return;
    Ask ask{file, type + "." + name, *code};
    if (std::find(asks_.begin(), asks_.end(), ask) == asks_.end()) asks_.push_back(std::move(ask));
}

std::vector<std::string> RewardReach::Unpaid() const {
    std::vector<std::string> problems;
    for (const Ask& ask : asks_)
        if (!RewardActions::Has(ask.code))
            problems.push_back(fmt::format("{}: {} asks for a video with reward code {}, which has no action",
                                           ask.file, ask.operation, RewardCodeText(ask.code)));
    return problems;
}

}  // namespace game
