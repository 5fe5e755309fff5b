/*
 * Turns an ad-revenue report into one JSON record and passes it to the log.
 */
#include "platform/services/AttributionSimulator.h"

namespace platform {

void AttributionSimulator::TrackAdRevenue(const AttributionRevenue& revenue) {
    nlohmann::json record = {{"call", "adRevenue"},
                             {"source", revenue.source},
                             {"revenue", revenue.revenue},
                             {"currency", revenue.currency}};
    // An empty network or unit leaves its key out, so a reader must test for the key, not for an
    // empty text.
    if (!revenue.network.empty()) record["network"] = revenue.network;
    if (!revenue.unitId.empty()) record["unit"] = revenue.unitId;
    log_.Add(std::move(record));
}

}  // namespace platform
