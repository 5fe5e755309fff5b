/*
 * Keeps at most one ad in an optional and derives the countdown and close state from it and the
 * elapsed time.
 */
#include "platform/services/AdOverlay.h"

#include <algorithm>

namespace platform {
namespace {
const std::string kNoSdk;
}

bool AdOverlay::Open(Ad ad) {
    if (showing()) return false;
    ad_ = std::move(ad);
    elapsed_ = 0.0;
    return true;
}

void AdOverlay::Update(double deltaSeconds) {
    if (!showing()) return;
    elapsed_ += deltaSeconds;
    if (autoClose_ && watchedToEnd()) Close();
}

const std::string& AdOverlay::sdk() const { return showing() ? ad_->sdk : kNoSdk; }

AdFormat AdOverlay::format() const { return showing() ? ad_->format : AdFormat::Interstitial; }

double AdOverlay::countdown() const { return showing() ? std::max(0.0, ad_->length - elapsed_) : 0.0; }

bool AdOverlay::closeEnabled() const {
    // An ad shorter than its delay can close when it ends: length 0.5 with delay 1.0 closes at
    // 0.5.
    return showing() && (elapsed_ >= ad_->closeDelay || watchedToEnd());
}

bool AdOverlay::Close() {
    if (!closeEnabled()) return false;
    // Read before the reset, since watchedToEnd is false once no ad is held. Emptying ad_ before
    // onClose lets the callback open another ad.
    bool watched = watchedToEnd();
    Ad ad = std::move(*ad_);
    ad_.reset();
    if (ad.onClose) ad.onClose(watched);
    return true;
}

void AdOverlay::Click() {
    if (showing() && ad_->onClick) ad_->onClick();
}

void AdOverlay::Reset() {
    ad_.reset();
    elapsed_ = 0.0;
    autoClose_ = true;
}

}  // namespace platform
