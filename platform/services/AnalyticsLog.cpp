/*
 * Stamps a record with its service name and hands it to the run log.
 */
#include "platform/services/AnalyticsLog.h"

#include "platform/core/Log.h"

namespace platform {

void AnalyticsLog::Add(nlohmann::json fields) {
    fields["service"] = service_;
    // Has to come before Record, which takes the fields by move.
    if (Log::capturing()) recent_.Push(fields);
    Log::Record("analytics", std::move(fields));
}

}  // namespace platform
