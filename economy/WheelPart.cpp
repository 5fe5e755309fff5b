/*
 * Reports the sector to the wheel as a sprite and an index, both read from the transform
 * hierarchy, so reordering the sectors or their children changes the result.
 */
#include "economy/WheelPart.h"

#include "economy/FortuneWheel.h"
#include "platform/scene/GameObject.h"

namespace game {

void WheelPart::Start() {
    myIndex = transform().GetSiblingIndex();
    const FortuneWheel* wheel = FortuneWheel::Instance();
    if (valueText && wheel && myIndex < wheel->rewardCount()) valueText->text = wheel->prizes[size_t(myIndex)];
}

std::shared_ptr<platform::Sprite> WheelPart::PrizeSprite() const {
    if (transform().childCount() <= kPrizeChild) return nullptr;
    const auto* image = transform().GetChild(kPrizeChild)->gameObject().GetComponent<platform::Image>();
    return image ? image->sprite : nullptr;
}

void WheelPart::OnTriggerEnter2D(platform::Collider2D&) {
    FortuneWheel* wheel = FortuneWheel::Instance();
    if (!wheel) return;
    // Set before the index, so SetSelectedReward runs with the matching picture already in place.
    wheel->selectedSprite = PrizeSprite();
    wheel->SetSelectedReward(transform().GetSiblingIndex());
}

}  // namespace game
