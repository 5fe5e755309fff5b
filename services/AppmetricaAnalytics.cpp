/*
 * Turns name lists and paid ad impressions into records for the custom-event service. A custom
 * event goes through GetJsonFromParams, which nests the names, and is sent under the text of its
 * type. The two public revenue reports reduce their SDK's data to the same amount, format,
 * network, unit and placement, and the private ReportRevenue fills and sends one record from them.
 * Nothing is kept between calls, so no call order is needed.
 */
#include "services/AppmetricaAnalytics.h"

#include "platform/services/Services.h"
#include "services/AnalyticsLabels.h"

#include <fmt/format.h>

#include <cctype>

namespace game {
namespace {

void AppendEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // The unsigned cast matters where char is signed: a UTF-8 byte such as 0xC3 would
                // be negative there, pass for a control character and be escaped. As it is, bytes
                // from 0x80 up are copied unchanged.
                if (static_cast<unsigned char>(c) < 0x20)
                    out += fmt::format("\\u{:04x}", int(static_cast<unsigned char>(c)));
                else
                    out += c;
        }
    }
}

void AppendQuoted(std::string& out, const std::string& text) {
    out += '"';
    AppendEscaped(out, text);
    out += '"';
}

std::string Lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

const char* AppmetricaAnalytics::ToString(AnalyticsType type) {
    return type == AnalyticsType::Extras ? "Extras" : "GameData";
}

std::string AppmetricaAnalytics::GetJsonFromParams(const std::vector<std::string>& data) {
    std::string json;
    // An empty list must leave here: back() is undefined on an empty vector, and size() - 1 below
    // would wrap to a huge brace count.
    if (data.empty()) return json;
    // Each element but the last opens an object as its key. For (a, b, c) the loop writes
    // {"a":{"b": and the last element then becomes the innermost value.
    for (size_t i = 0; i + 1 < data.size(); ++i) {
        json += '{';
        AppendQuoted(json, data[i]);
        json += ':';
    }
    AppendQuoted(json, data.back());
    // One closing brace for each object opened above: two for three elements, none for a single
    // one.
    json.append(data.size() - 1, '}');
    return json;
}

void AppmetricaAnalytics::ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& data) {
    if (IsNullOrEmpty(data)) return;
    platform::Services::customEvents().ReportEvent(ToString(type), GetJsonFromParams(data));
}

platform::RevenueAdType AppmetricaAnalytics::GetAdType(AdFormat format) {
    using platform::RevenueAdType;
    switch (format) {
        case AdFormat::Banner: return RevenueAdType::Banner;
        case AdFormat::MREC: return RevenueAdType::Mrec;
        case AdFormat::Interstitial: return RevenueAdType::Interstitial;
        case AdFormat::Rewarded: return RevenueAdType::Rewarded;
        case AdFormat::NativeAd: return RevenueAdType::Native;
        // These two formats have no case of their own in the record and are reported as Other.
        case AdFormat::Collapsible:
        case AdFormat::AppOpen: return RevenueAdType::Other;
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return RevenueAdType::Other;
}

bool AppmetricaAnalytics::isValidPlacementName(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded;
}

void AppmetricaAnalytics::ReportRevenue_Admob(const platform::AdValue* value, AdFormat format,
                                              const std::string& adUnit, const std::string& placement) {
    if (!value) return;
    // The ad value is in micro-units, so 2,500 is sent as about 0.0025.
    ReportRevenue(RevenueOf(*value), format, AnalyticsLabels::FirstRevenueNetwork(), adUnit,
                  placement);
}

void AppmetricaAnalytics::ReportRevenue_Applovin(const platform::AdInfo* info, AdFormat format,
                                                 const std::string& placement) {
    if (!info) return;
    ReportRevenue(info->revenue, format, info->network, info->unitId, placement);
}

void AppmetricaAnalytics::ReportRevenue(double amount, AdFormat format, std::string network, std::string unitId,
                                        const std::string& placement) {
    platform::AdRevenue revenue;
    revenue.amount = amount;
    revenue.currency = "USD";
    revenue.adType = GetAdType(format);
    revenue.network = std::move(network);
    revenue.unitId = std::move(unitId);
    // Lower-casing makes "Shop" and "shop" the same placement in the reports. For other formats
    // the placement is dropped and the record is still sent.
    if (!placement.empty() && isValidPlacementName(format)) revenue.placement = Lower(placement);
    platform::Services::customEvents().ReportAdRevenue(revenue);
}

}  // namespace game
