/*
 * Moves the element's rectangle for the shared open and close tween, using the one found in Awake.
 * Without it positions stay unchanged and the tween is empty.
 */
#include "shell/DoMove.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace game {

void DoMove::Awake() { rect_ = platform::RectTransform::Find(gameObject()); }

void DoMove::ShowFrom() {
    if (rect_) rect_->SetAnchoredPosition3D(from);
}

void DoMove::ShowTo() {
    if (rect_) rect_->SetAnchoredPosition3D(to);
}

void DoMove::MoveToInitial() { ShowTo(); }

void DoMove::FromSnapShot() {
    if (rect_) from = rect_->anchoredPosition3D();
}

void DoMove::ToSnapShot() {
    if (rect_) to = rect_->anchoredPosition3D();
}

platform::Tween DoMove::TweenToward(bool opening, float seconds) {
    if (!rect_) return {};
    // With from (0, -500, 0) and to (0, 0, 0), opening heads for y 0 and closing for y -500.
    return platform::UiTweens::AnchorPos3D(*rect_, opening ? to : from, seconds);
}

}  // namespace game
