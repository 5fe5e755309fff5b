#pragma once
// A banner-like view (banner, collapsible banner, MREC) an adapter created on its ad
// SDK: empty until created, empty again once destroyed.
#include "platform/services/AdSdk.h"

#include <string>

namespace game {

class AdView {
public:
    using Sdk = platform::AdSdk& (*)();

    AdView(Sdk sdk, platform::AdFormat format) : sdk_(sdk), format_(format) {}

    // A new hidden view for the unit (an existing one is destroyed first).
    void Create(const std::string& unitId, const platform::BannerLayout& layout);
    void Load(const platform::AdRequest& request = {});
    void Show();
    void Hide();
    void Destroy();

    explicit operator bool() const { return exists_; }

private:
    Sdk sdk_;
    platform::AdFormat format_;
    std::string unitId_;
    bool exists_ = false;
};

}  // namespace game
