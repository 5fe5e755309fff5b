#pragma once
#include "platform/services/AdTypes.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

// An ad SDK as the game's adapters drive it. Ads are addressed by ad-unit id; a unit
// belongs to one format (given when it is loaded or its banner view is created).
// Full-screen formats: Load, IsReady, Show (the callbacks tell the rest). Banner
// formats: CreateBanner (a hidden view), Load (fills it), Show / Hide, Destroy.
class AdSdk {
public:
    virtual ~AdSdk() = default;

    virtual const std::string& name() const = 0;
    virtual bool Supports(AdFormat format) const = 0;
    // Starts the SDK with its application key (a setting of the game); onComplete runs
    // on the main thread once the SDK is ready.
    virtual void Initialize(const std::string& appKey, std::function<void()> onComplete) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void CreateBanner(AdFormat format, const std::string& unitId, const BannerLayout& layout) = 0;
    virtual void Load(AdFormat format, const std::string& unitId, const AdRequest& request = {}) = 0;
    virtual bool IsReady(const std::string& unitId) const = 0;
    // A full-screen ad: shows the loaded ad (or reports display failed); a banner:
    // makes its view visible. The placement names the occasion in the callbacks.
    virtual void Show(const std::string& unitId, const std::string& placement = {}) = 0;
    virtual void Hide(const std::string& unitId) = 0;
    virtual void Destroy(const std::string& unitId) = 0;

    virtual AdEvents& events(AdFormat format) = 0;
    // The visible banner views.
    virtual std::vector<BannerView> banners() const = 0;
};

}  // namespace platform
