#pragma once
// The game's side of the custom-event analytics service: nested-JSON custom events
// ("GameData", "Extras") and the ad-revenue records of both ad SDKs. Main thread only.
#include "platform/services/AdTypes.h"
#include "platform/services/CustomEvents.h"

#include <string>
#include <vector>

namespace game {

// The custom JSON event a report goes to; the event is named after the member.
enum class AnalyticsType { Extras = 0, GameData = 1 };

class AppmetricaAnalytics {
public:
    enum class AdFormat { Banner = 0, Collapsible = 1, MREC = 2, Interstitial = 3, Rewarded = 4, AppOpen = 5, NativeAd = 6 };

    // Sends the JSON text of GetJsonFromParams(data) as the event named after `type`;
    // nothing for empty data.
    static void ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& data);
    // Nested JSON: (a, b, c) gives {"a":{"b":"c"}}, (x) gives "x", () gives nothing.
    // Quotes, backslashes and control characters inside an element are escaped, so a
    // name can never break the text.
    static std::string GetJsonFromParams(const std::vector<std::string>& data);

    // Custom-event revenue records; nothing is sent without an ad value / ad info.
    static void ReportRevenue_Admob(const platform::AdValue* value, AdFormat format, const std::string& adUnit,
                                    const std::string& placement);
    static void ReportRevenue_Applovin(const platform::AdInfo* info, AdFormat format, const std::string& placement);

    // A first-SDK ad value in dollars: micro-units / 1,000,000 in single precision.
    static float RevenueOf(const platform::AdValue& value) { return float(value.valueMicros) / 1000000.0f; }

    static bool IsNullOrEmpty(const std::vector<std::string>& data) { return data.empty(); }
    static platform::RevenueAdType GetAdType(AdFormat format);
    // Only interstitial and rewarded records carry a placement.
    static bool isValidPlacementName(AdFormat format);

    static const char* ToString(AnalyticsType type);

private:
    static void ReportRevenue(double amount, AdFormat format, std::string network, std::string unitId,
                              const std::string& placement);
};

}  // namespace game
