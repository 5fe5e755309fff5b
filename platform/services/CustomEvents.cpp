/*
 * Gives the text that revenue records carry for an ad type; a value outside the enum reads as
 * "other", just like Other itself.
 */
#include "platform/services/CustomEvents.h"

namespace platform {

const char* ToString(RevenueAdType type) {
    switch (type) {
        case RevenueAdType::Banner: return "banner";
        case RevenueAdType::Mrec: return "mrec";
        case RevenueAdType::Interstitial: return "interstitial";
        case RevenueAdType::Rewarded: return "rewarded";
        case RevenueAdType::Native: return "native";
        case RevenueAdType::Other: return "other";
    }
    return "other";
}

}  // namespace platform
