/*
 * Drives an image's fill amount for the shared open and close tween. The image is looked up once
 * in Awake; without it the setters and snapshots do nothing and the tween is empty.
 */
#include "shell/DoImageFill.h"

#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

namespace game {

void DoImageFill::Awake() { image_ = GetComponent<platform::Image>(); }

void DoImageFill::ShowFrom() {
    if (image_) image_->SetFillAmount(fromFillAmount);
}

void DoImageFill::ShowTo() {
    if (image_) image_->SetFillAmount(toFillAmount);
}

void DoImageFill::FillToInitial() { ShowTo(); }

// Overwrites the stored start with the image's present fill; a fill of 0.25 becomes the value that
// closing returns to.
void DoImageFill::FromSnapShot() {
    if (image_) fromFillAmount = image_->fillAmount();
}

void DoImageFill::ToSnapShot() {
    if (image_) toFillAmount = image_->fillAmount();
}

platform::Tween DoImageFill::TweenToward(bool opening, float seconds) {
    if (!image_) return {};
    return platform::UiTweens::FillAmount(*image_, opening ? toFillAmount : fromFillAmount, seconds);
}

}  // namespace game
