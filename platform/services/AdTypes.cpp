/*
 * Gives ad formats their setting names, tells banner formats from full-screen ones, and works out
 * the height of an adaptive banner.
 */
#include "platform/services/AdTypes.h"

#include <algorithm>

namespace platform {

const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::CollapsibleBanner: return "collapsibleBanner";
        case AdFormat::MRec: return "mrec";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::AppOpen: return "appOpen";
    }
    return "unknown";
}

bool IsBannerFormat(AdFormat format) {
    return format == AdFormat::Banner || format == AdFormat::CollapsibleBanner || format == AdFormat::MRec;
}

AdSize AdSize::AnchoredAdaptive(int width) {
    // Full width is drawn on a phone-sized screen: 360 wide.
    int w = width == kFullWidth ? 360 : width;
    // The height is 15% of the width in whole numbers, held within 50..90: 360 gives 54, 320 gives
    // 48 and so 50, 728 gives 109 and so 90. The width is returned as passed, so kFullWidth stays
    // kFullWidth.
    return {width, std::clamp(w * 15 / 100, 50, 90)};
}

}  // namespace platform
