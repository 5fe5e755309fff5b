/*
 * Plays the part of an ad SDK with timers, settings and a seeded random generator. A unit goes
 * from Empty through Loading to Ready; a full-screen unit then goes to Showing and back to Empty
 * when the shared overlay closes, while a banner stays Ready until it is loaded again or
 * recreated. Load starts a timer that ends in FinishLoad, and Show hands a ready full-screen ad to
 * the overlay, whose callbacks lead back here. Results reach listeners through Deliver, which
 * posts them to the main thread, so queued work carries its own copy of the AdInfo.
 */
#include "platform/services/AdSdkSimulator.h"

#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/Settings.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <thread>

namespace platform {
namespace {

// Most specific first: "ads.<sdk>.<format>.<key>", "ads.<sdk>.<key>", "ads.<format>.<key>", "ads.<key>".
std::vector<std::string> SettingPaths(const std::string& sdk, std::optional<AdFormat> format, std::string_view key) {
    std::vector<std::string> paths;
    // Without a format only the two paths that name no format remain, as for the seed and the
    // initialization latency.
    if (format) paths.push_back(fmt::format("ads.{}.{}.{}", sdk, ToString(*format), key));
    paths.push_back(fmt::format("ads.{}.{}", sdk, key));
    if (format) paths.push_back(fmt::format("ads.{}.{}", ToString(*format), key));
    paths.push_back(fmt::format("ads.{}", key));
    return paths;
}

template <class T>
T FirstSetting(const std::vector<std::string>& paths, T fallback) {
    for (const auto& path : paths)
        if (Settings::Find(path)) return Settings::Get<T>(path, fallback);
    return fallback;
}

const AdReward kReward{"Reward", 1.0};

}  // namespace

AdSdkSimulator::AdSdkSimulator(std::string name, std::set<AdFormat> formats, ServiceClock& clock,
                               AdOverlay& overlay)
    : name_(std::move(name)), formats_(std::move(formats)), clock_(clock), overlay_(overlay) {
    // A fixed seed, 1 unless set, makes the sequence of fills and display failures repeat from run
    // to run.
    random_.seed(FirstSetting<uint32_t>(SettingPaths(name_, std::nullopt, "seed"), 1u));
}

template <class T>
T AdSdkSimulator::Setting(AdFormat format, std::string_view key, T fallback) const {
    return FirstSetting<T>(SettingPaths(name_, format, key), std::move(fallback));
}

void AdSdkSimulator::Initialize(const std::string& appKey, std::function<void()> onComplete) {
    Log::Record("ads", {{"sdk", name_}, {"event", "initialize"}, {"appKey", appKey}});
    double latency = FirstSetting<double>(SettingPaths(name_, std::nullopt, "initLatency"), 0.2);
    Later(latency, [this, onComplete = std::move(onComplete)] {
        // The flag flips as soon as the latency has passed, while onComplete is posted separately,
        // so a load finishing in between already counts as initialized.
        initialized_ = true;
        Deliver([this, onComplete] {
            Log::Record("ads", {{"sdk", name_}, {"event", "initialized"}});
            if (onComplete) onComplete();
        });
    });
}

bool AdSdkSimulator::Usable(AdFormat format) const {
    if (Supports(format)) return true;
    Log::Error(fmt::format("{} ads: no {} format in this SDK", name_, ToString(format)));
    return false;
}

void AdSdkSimulator::CreateBanner(AdFormat format, const std::string& unitId, const BannerLayout& layout) {
    if (!Usable(format)) return;
    if (!IsBannerFormat(format)) {
        Log::Error(fmt::format("{} ads: {} is not a banner format", name_, ToString(format)));
        return;
    }
    Unit& unit = units_[unitId];
    // The right side reads the old generation before the assignment replaces the unit. Raising it
    // makes a load still pending for the previous view end without a result.
    unit = Unit{format, State::Empty, unit.generation + 1, AdInfo{name_, format, unitId}, true, layout};
    Record("createBanner", unit.info,
           {{"width", layout.size.width}, {"height", layout.size.height}, {"position", int(layout.position)}});
}

void AdSdkSimulator::Load(AdFormat format, const std::string& unitId, const AdRequest& request) {
    if (!Usable(format)) return;
    auto it = units_.find(unitId);
    if (IsBannerFormat(format) && (it == units_.end() || !it->second.banner)) {
        Log::Error(fmt::format("{} ads: banner unit \"{}\" has no view: create it first", name_, unitId));
        return;
    }
    Unit& unit = it != units_.end() ? it->second : units_[unitId];
    if (unit.state == State::Showing) {
        Log::Dev(fmt::format("{} ads: \"{}\" is showing; load ignored", name_, unitId));
        return;
    }
    // A banner keeps the info made by CreateBanner. A full-screen unit starts afresh, which drops
    // the placement, network and revenue of its previous ad.
    if (!unit.banner) unit.info = AdInfo{name_, format, unitId};
    unit.format = format;
    unit.state = State::Loading;
    unit.impressed = false;
    // Each load takes a new number and its timer carries it along. If a second Load raises the
    // number from 4 to 5 while the first is pending, the first timer arrives with 4, no longer
    // matches and reports nothing, so only the second load gives a result.
    uint64_t generation = ++unit.generation;
    Record("load", unit.info, {{"extras", request.extras}});
    Later(Setting(format, "loadLatency", 0.5), [this, unitId, generation] { FinishLoad(unitId, generation); });
}

void AdSdkSimulator::FinishLoad(const std::string& unitId, uint64_t generation) {
    auto it = units_.find(unitId);
    if (it == units_.end() || it->second.generation != generation) return;
    Unit& unit = it->second;
    AdFormat format = unit.format;
    // Before initialization no random number is drawn and the load fails. Afterwards a fill rate
    // of 1.0 succeeds for any roll below 1, and 0.0 never does.
    bool filled = initialized_ && Roll() < Setting(format, "fillRate", 1.0);
    if (!filled) {
        unit.state = State::Empty;
        AdError error = initialized_ ? AdError{Setting(format, "noFillCode", 3),
                                               Setting<std::string>(format, "noFillMessage", "No fill")}
                                     : AdError{kErrorNotInitialized, "SDK not initialized"};
        // The info is copied because the unit may be reloaded or destroyed before the posted work
        // runs.
        Deliver([this, info = unit.info, error] {
            Record("loadFailed", info, {{"code", error.code}, {"message", error.message}});
            events_[info.format].loadFailed.Invoke(info, error);
        });
        return;
    }
    unit.state = State::Ready;
    unit.info.network = NextNetwork(format);
    unit.info.revenue = Setting(format, "revenue", 0.001);
    Deliver([this, info = unit.info] {
        Record("loaded", info);
        events_[info.format].loaded.Invoke(info);
    });
    // A banner shown before its ad arrived gets its impression here; one shown afterwards gets it
    // in Show.
    if (unit.banner && unit.visible) Impression(unit);
}

bool AdSdkSimulator::IsReady(const std::string& unitId) const {
    auto it = units_.find(unitId);
    return it != units_.end() && it->second.state == State::Ready;
}

void AdSdkSimulator::Show(const std::string& unitId, const std::string& placement) {
    auto it = units_.find(unitId);
    if (it == units_.end()) {
        Log::Dev(fmt::format("{} ads: show of \"{}\", which was never loaded", name_, unitId));
        return;
    }
    Unit& unit = it->second;
    if (unit.banner) {
        unit.visible = true;
        Record("showBanner", unit.info);
        // The impressed flag limits each load to one impression, so hiding and showing the same
        // banner ad does not pay twice. Load clears it.
        if (unit.state == State::Ready && !unit.impressed) Impression(unit);
        return;
    }
    unit.info.placement = placement;
    Record("show", unit.info);
    // The order matters for what happens to the ad. Failing because another ad is showing leaves
    // this one Ready for a later try, while a simulated display failure uses it up and needs a new
    // Load.
    if (unit.state != State::Ready) {
        DisplayFailed(unit.info, {kErrorNotReady, "Ad not ready"});
    } else if (overlay_.showing()) {
        DisplayFailed(unit.info, {kErrorAnotherAdShowing, "Another full-screen ad is showing"});
    } else if (Roll() < Setting(unit.format, "displayFailRate", 0.0)) {
        unit.state = State::Empty;
        DisplayFailed(unit.info, {kErrorDisplay, "Ad failed to display"});
    } else {
        ShowFullScreen(unit);
    }
}

void AdSdkSimulator::ShowFullScreen(Unit& unit) {
    // While in this state Load is ignored, so the unit cannot be refilled until the overlay
    // reports the close.
    unit.state = State::Showing;
    AdInfo info = unit.info;
    AdOverlay::Ad ad;
    ad.sdk = name_;
    ad.format = unit.format;
    ad.unitId = info.unitId;
    ad.length = Setting(unit.format, "adLength", 5.0);
    ad.closeDelay = Setting(unit.format, "closeButtonDelay", 1.0);
    ad.onClose = lifetime_.Guard([this, info](bool watchedToEnd) {
        // Looked up again by id because the unit may have been destroyed while its ad was on
        // screen. The closed event is still sent in that case, from the copied info.
        auto it = units_.find(info.unitId);
        if (it != units_.end() && it->second.state == State::Showing) it->second.state = State::Empty;
        Closed(info, watchedToEnd);
    });
    ad.onClick = lifetime_.Guard([this, info] {
        Deliver([this, info] {
            Record("clicked", info);
            events_[info.format].clicked.Invoke(info);
        });
    });
    // The result can be ignored because Show has just checked that the overlay is free.
    overlay_.Open(std::move(ad));
    Impression(unit);
}

void AdSdkSimulator::Impression(Unit& unit) {
    unit.impressed = true;
    // Revenue is converted to millionths: 0.001 becomes 1000. Rounding keeps a product that lands
    // just under a whole number from losing a unit.
    AdValue value{std::llround(unit.info.revenue * 1e6), Setting<std::string>(unit.format, "currency", "USD")};
    // One posted task sends all three events, which fixes their order as shown, impression, paid.
    Deliver([this, info = unit.info, value] {
        AdEvents& events = events_[info.format];
        Record("shown", info);
        events.shown.Invoke(info);
        Record("impression", info);
        events.impression.Invoke(info);
        Record("paid", info, {{"valueMicros", value.valueMicros}, {"currency", value.currency}});
        events.paid.Invoke(info, value);
    });
}

void AdSdkSimulator::Closed(const AdInfo& info, bool watchedToEnd) {
    Deliver([this, info, watchedToEnd] {
        AdEvents& events = events_[info.format];
        Record("closed", info, {{"watchedToEnd", watchedToEnd}});
        events.closed.Invoke(info);
        // The reward follows the closed event and needs both a rewarded ad and a full countdown; a
        // skipped ad ends here.
        if (info.format != AdFormat::Rewarded || !watchedToEnd) return;
        Record("rewardEarned", info, {{"type", kReward.type}, {"amount", kReward.amount}});
        // Real SDKs may report the reward on a thread of their own. It is joined at
        // once so the frame in which the flag is seen does not depend on scheduling.
        std::thread sdkThread([&events, info] { events.rewardEarned.Invoke(info, kReward); });
        // Reward listeners run on the other thread while this one waits, so a listener that itself
        // waits for this thread would hang. The wait also keeps the captured events reference
        // valid.
        sdkThread.join();
    });
}

void AdSdkSimulator::DisplayFailed(const AdInfo& info, AdError error) {
    Deliver([this, info, error] {
        Record("displayFailed", info, {{"code", error.code}, {"message", error.message}});
        events_[info.format].displayFailed.Invoke(info, error);
    });
}

void AdSdkSimulator::Hide(const std::string& unitId) {
    auto it = units_.find(unitId);
    if (it == units_.end() || !it->second.banner) return;
    // Only visibility changes; the loaded ad stays, and showing the banner again adds no
    // impression.
    it->second.visible = false;
    Record("hideBanner", it->second.info);
}

void AdSdkSimulator::Destroy(const std::string& unitId) {
    auto it = units_.find(unitId);
    if (it == units_.end()) return;
    // Recorded before the erase, which destroys the info. A pending load that finds no unit ends
    // without an event.
    Record("destroy", it->second.info);
    units_.erase(it);
}

std::vector<BannerView> AdSdkSimulator::banners() const {
    std::vector<BannerView> views;
    // A visible banner is listed even without an ad; the last value tells whether one is loaded.
    for (const auto& [id, unit] : units_)
        if (unit.banner && unit.visible)
            views.push_back({name_, unit.format, id, unit.layout, unit.state == State::Ready});
    return views;
}

void AdSdkSimulator::Later(double seconds, std::function<void()> work) {
    clock_.After(seconds, lifetime_.Guard(std::move(work)));
}

void AdSdkSimulator::Deliver(std::function<void()> work) {
    MainThread::Post(lifetime_.Guard(std::move(work)));
}

void AdSdkSimulator::Record(std::string_view event, const AdInfo& info, nlohmann::json extra) {
    nlohmann::json record = {
        {"sdk", name_}, {"event", event}, {"format", ToString(info.format)}, {"unit", info.unitId}};
    if (!info.network.empty()) record["network"] = info.network;
    if (!info.placement.empty()) record["placement"] = info.placement;
    // Extras are written last, so one with the same key as a standard field replaces it.
    for (auto& [key, value] : extra.items()) record[key] = std::move(value);
    Log::Record("ads", std::move(record));
}

// The divisor is 2 to the 32nd, so a 32-bit draw lands in 0 to just under 1: 2147483648 gives 0.5.
double AdSdkSimulator::Roll() { return double(random_()) / 4294967296.0; }

std::string AdSdkSimulator::NextNetwork(AdFormat format) {
    auto networks = Setting<std::vector<std::string>>(format, "networks", {});
    if (networks.empty()) return name_ + "-network";
    // Networks take turns through one counter shared by all formats and units. With three names,
    // turns 0, 1, 2, 3 pick entries 0, 1, 2, 0. The empty list is handled above, as the remainder
    // by zero would be undefined.
    return networks[networkTurn_++ % networks.size()];
}

}  // namespace platform
