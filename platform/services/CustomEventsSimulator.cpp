/*
 * Turns each call into one JSON record for the log. The two kinds of event are told apart by their
 * "call" field: "event" holds the JSON as an unparsed text, "eventAttributes" holds a real object.
 */
#include "platform/services/CustomEventsSimulator.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

namespace platform {

void CustomEventsSimulator::ReportEvent(const std::string& name, const std::string& json) {
    // accept only checks the syntax and does not throw, so any valid JSON passes without a log
    // line, even a bare number such as 5.
    if (!nlohmann::json::accept(json))
        Log::Dev(fmt::format("custom-events: event \"{}\" carries text that is not JSON: {}", name, json));
    log_.Add({{"call", "event"}, {"name", name}, {"json", json}});
}

void CustomEventsSimulator::ReportEvent(const std::string& name, const EventAttributes& attributes) {
    // Starting from an explicit object makes an empty attribute map come out as {} and not as
    // null.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : attributes) object[key] = value;
    log_.Add({{"call", "eventAttributes"}, {"name", name}, {"attributes", std::move(object)}});
}

void CustomEventsSimulator::ReportAdRevenue(const AdRevenue& revenue) {
    nlohmann::json record = {{"call", "adRevenue"},
                             {"amount", revenue.amount},
                             {"currency", revenue.currency},
                             {"adType", ToString(revenue.adType)},
                             {"network", revenue.network},
                             {"unit", revenue.unitId}};
    // Only the placement is optional in the record; network and unit are written even when empty.
    if (!revenue.placement.empty()) record["placement"] = revenue.placement;
    log_.Add(std::move(record));
}

}  // namespace platform
