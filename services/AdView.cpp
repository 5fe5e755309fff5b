/*
 * Guards an ad unit with an exists flag: Create raises it, Destroy clears it, and Load, Show and
 * Hide reach the SDK only while it is set.
 */
#include "services/AdView.h"

namespace game {

void AdView::Create(const std::string& unitId, const platform::BannerLayout& layout) {
    Destroy();
    unitId_ = unitId;
    exists_ = true;
    sdk_().CreateBanner(format_, unitId_, layout);
}

void AdView::Load(const platform::AdRequest& request) {
    if (exists_) sdk_().Load(format_, unitId_, request);
}

void AdView::Show() {
    if (exists_) sdk_().Show(unitId_);
}

void AdView::Hide() {
    if (exists_) sdk_().Hide(unitId_);
}

void AdView::Destroy() {
    if (!exists_) return;
    exists_ = false;
    sdk_().Destroy(unitId_);
}

}  // namespace game
