#include "platform/services/AnalyticsLog.h"

#include "platform/core/Log.h"

namespace platform {

void AnalyticsLog::Add(nlohmann::json fields) {
    fields["service"] = service_;
    records_.push_back(fields);
    Log::Record("analytics", std::move(fields));
}

}  // namespace platform
