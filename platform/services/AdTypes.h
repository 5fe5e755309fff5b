#pragma once
#include "platform/scene/Event.h"

#include <cstdint>
#include <map>
#include <string>

namespace platform {

enum class AdFormat { Banner, CollapsibleBanner, MRec, Interstitial, Rewarded, AppOpen };

// "banner", "collapsibleBanner", "mrec", "interstitial", "rewarded", "appOpen"
// (also the format level of the ad settings).
const char* ToString(AdFormat format);
// Banner, collapsible banner and MREC live in a view on the game screen; the
// others cover the screen while they show.
bool IsBannerFormat(AdFormat format);

enum class AdPosition {
    TopCenter, TopLeft, TopRight,
    Center, CenterLeft, CenterRight,
    BottomCenter, BottomLeft, BottomRight,
    Custom,  // at BannerLayout::x, y
};

// A banner size in density-independent pixels; width kFullWidth spans the screen.
struct AdSize {
    static constexpr int kFullWidth = -1;
    int width = 320;
    int height = 50;

    static AdSize Banner() { return {320, 50}; }
    static AdSize MediumRectangle() { return {300, 250}; }
    static AdSize FullBanner() { return {468, 60}; }
    static AdSize Leaderboard() { return {728, 90}; }
    static AdSize SmartBanner() { return {kFullWidth, 50}; }
    // An anchored adaptive banner for a width (or kFullWidth): 50..90 high.
    static AdSize AnchoredAdaptive(int width);
    bool operator==(const AdSize&) const = default;
};

struct BannerLayout {
    AdSize size;
    AdPosition position = AdPosition::BottomCenter;
    int x = 0;  // the custom point, when position is Custom
    int y = 0;
};

// Extra parameters of an ad request ("collapsible" = "bottom" ...).
struct AdRequest {
    std::map<std::string, std::string> extras;
};

// Which ad a callback is about.
struct AdInfo {
    std::string sdk;
    AdFormat format = AdFormat::Banner;
    std::string unitId;
    std::string network;    // the network that served it (empty before a fill)
    std::string placement;  // as given to Show
    double revenue = 0.0;   // US dollars per impression
};

struct AdError {
    int code = 0;
    std::string message;
};

// The value of one paid impression, in micro-units of the currency.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currency;
};

struct AdReward {
    std::string type;
    double amount = 0.0;
};

// The callbacks of one ad format. All run on the main thread (posted through
// MainThread::Post, so the frame after the SDK learnt of it) except rewardEarned,
// which arrives on another thread as real SDKs may deliver it: a handler there must
// only set a flag for its next frame step.
struct AdEvents {
    Event<const AdInfo&> loaded;
    Event<const AdInfo&, const AdError&> loadFailed;
    Event<const AdInfo&> shown;  // full-screen content opened; banner displayed
    Event<const AdInfo&> impression;
    Event<const AdInfo&, const AdError&> displayFailed;
    Event<const AdInfo&> clicked;
    Event<const AdInfo&> closed;  // full-screen content dismissed
    Event<const AdInfo&, const AdReward&> rewardEarned;
    Event<const AdInfo&, const AdValue&> paid;
};

// A banner view as the window draws it.
struct BannerView {
    std::string sdk;
    AdFormat format = AdFormat::Banner;
    std::string unitId;
    BannerLayout layout;
    bool loaded = false;  // false: an empty frame until an ad fills it
};

}  // namespace platform
