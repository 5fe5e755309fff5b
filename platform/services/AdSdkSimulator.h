#pragma once
#include "platform/services/AdOverlay.h"
#include "platform/services/AdSdk.h"
#include "platform/services/ServiceClock.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <random>
#include <set>
#include <string_view>

namespace platform {

// An ad SDK played from settings, with no network. Latencies are counted on the
// services' clock; callbacks are posted to the main thread (the reward goes through
// another thread, see AdEvents). Settings are read per call at the most specific of
// "ads.<sdk>.<format>.<key>", "ads.<sdk>.<key>", "ads.<format>.<key>", "ads.<key>";
// the keys are listed in this folder's README. Every operation and callback is
// recorded (run-log kind "ads").
class AdSdkSimulator : public AdSdk {
public:
    // Error codes of the simulator's own refusals (no-fill codes are a setting).
    static constexpr int kErrorNotInitialized = -1;
    static constexpr int kErrorNotReady = -2;
    static constexpr int kErrorAnotherAdShowing = -3;
    static constexpr int kErrorDisplay = -4;

    AdSdkSimulator(std::string name, std::set<AdFormat> formats, ServiceClock& clock, AdOverlay& overlay);

    const std::string& name() const override { return name_; }
    bool Supports(AdFormat format) const override { return formats_.count(format) != 0; }
    void Initialize(const std::string& appKey, std::function<void()> onComplete) override;
    bool IsInitialized() const override { return initialized_; }

    void CreateBanner(AdFormat format, const std::string& unitId, const BannerLayout& layout) override;
    void Load(AdFormat format, const std::string& unitId, const AdRequest& request = {}) override;
    bool IsReady(const std::string& unitId) const override;
    void Show(const std::string& unitId, const std::string& placement = {}) override;
    void Hide(const std::string& unitId) override;
    void Destroy(const std::string& unitId) override;

    AdEvents& events(AdFormat format) override { return events_[format]; }
    std::vector<BannerView> banners() const override;

private:
    enum class State { Empty, Loading, Ready, Showing };
    struct Unit {
        AdFormat format = AdFormat::Banner;
        State state = State::Empty;
        uint64_t generation = 0;
        AdInfo info;
        bool banner = false;
        BannerLayout layout;
        bool visible = false;
        bool impressed = false;  // the current fill has been seen
    };

    template <class T>
    T Setting(AdFormat format, std::string_view key, T fallback) const;
    bool Usable(AdFormat format) const;
    void FinishLoad(const std::string& unitId, uint64_t generation);
    void ShowFullScreen(Unit& unit);
    void Impression(Unit& unit);
    void Closed(const AdInfo& info, bool watchedToEnd);
    void DisplayFailed(const AdInfo& info, AdError error);
    void Later(double seconds, std::function<void()> work);
    void Deliver(std::function<void()> work);
    void Record(std::string_view event, const AdInfo& info, nlohmann::json extra = nlohmann::json::object());
    double Roll();
    std::string NextNetwork(AdFormat format);

    std::string name_;
    std::set<AdFormat> formats_;
    ServiceClock& clock_;
    AdOverlay& overlay_;
    std::map<AdFormat, AdEvents> events_;
    std::map<std::string, Unit> units_;
    bool initialized_ = false;
    std::mt19937 random_;
    size_t networkTurn_ = 0;
    Lifetime lifetime_;
};

}  // namespace platform
