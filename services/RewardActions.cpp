/*
 * Keeps two process-wide lookup tables: from a reward code's value to the action that pays it, and
 * from "Type.method" to the code that operation asks for. Register and RegisterAsk fill them and
 * refuse invalid or repeated entries with an error log; Pay, Has, Missing and AskedBy read them.
 * Registering an ask also depends on the type registry, which must know the type first.
 */
#include "services/RewardActions.h"

#include "platform/core/Log.h"
#include "platform/scene/TypeRegistry.h"

#include <fmt/format.h>

#include <map>

namespace game {
namespace {

struct Table {
    std::map<int, RewardActions::Action> actions;
    std::map<std::string, RewardCode, std::less<>> asks;  // by "Type.method"
};

// Built on first use, so a registration made during static initialization finds a constructed
// table.
Table& TheTable() {
    static Table table;
    return table;
}

std::string AskKey(std::string_view type, std::string_view method) {
    return fmt::format("{}.{}", type, method);
}

}  // namespace

// The checks run in order and log one error at most. emplace leaves an existing entry alone, which
// is how the first action stays.
void RewardActions::Register(RewardCode code, Action action) {
    const std::string what = RewardCodeText(code);
    if (!RewardCodeOf(int(code)))
        platform::Log::Error(fmt::format("reward code {}: an action for no reward code is refused", what));
    else if (!action)
        platform::Log::Error(fmt::format("reward code {}: an empty action is refused", what));
    else if (!TheTable().actions.emplace(int(code), std::move(action)).second)
        platform::Log::Error(fmt::format("reward code {}: registered twice, the second action is refused", what));
}

bool RewardActions::Has(RewardCode code) { return TheTable().actions.count(int(code)) != 0; }

std::vector<RewardCode> RewardActions::Missing() {
    std::vector<RewardCode> missing;
    for (RewardCode code : AllRewardCodes())
        if (!Has(code)) missing.push_back(code);
    return missing;
}

// Any int is accepted: a value without an entry, reward code or not, is logged and pays nothing.
void RewardActions::Pay(int value) {
    auto& actions = TheTable().actions;
    auto it = actions.find(value);
    if (it == actions.end()) {
        platform::Log::Error(
            fmt::format("reward code {}: no action, nothing paid", RewardCodeText(RewardCode(value))));
        return;
    }
    Action action = it->second;  // the action may change the table
    action();
}

void RewardActions::RegisterAsk(const std::string& type, const std::string& method, RewardCode code) {
    const std::string key = AskKey(type, method);
    const platform::TypeInfo* info = platform::Registry().Find(type);
    // The method is matched by name whatever its argument, so for an overloaded one such as
    // AdsCall a single ask stands for the name as a whole.
    if (!info || !info->FindMethodAnyArg(method)) {
        platform::Log::Error(fmt::format("{} is no registered operation, its ask for reward code {} is refused", key,
                                         RewardCodeText(code)));
        return;
    }
    auto [it, added] = TheTable().asks.emplace(key, code);
    if (!added)
        platform::Log::Error(fmt::format("{} asks for reward code {} already, reward code {} is refused", key,
                                         RewardCodeText(it->second), RewardCodeText(code)));
}

std::optional<RewardCode> RewardActions::AskedBy(std::string_view type, std::string_view method) {
    const auto& asks = TheTable().asks;
    auto it = asks.find(AskKey(type, method));
    if (it == asks.end()) return std::nullopt;
    return it->second;
}

// Empties both maps together. An action that calls this while Pay runs it is not destroyed under
// itself, because Pay runs a copy.
void RewardActions::Clear() { TheTable() = Table{}; }

}  // namespace game
