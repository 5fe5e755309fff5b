/*
 * Supplies the alpha side of the shared open and close tween: the two end values, the snapshots
 * that record them, and the tween between them. All of it reaches the canvas group through
 * Group(), and without one the setters and snapshots do nothing.
 */
#include "shell/DoFade.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace game {

platform::CanvasGroup* DoFade::Group() {
    // Looked up on first use, and again on later calls while none is found, so a group added later
    // is picked up.
    if (!canvasGroup_) canvasGroup_ = GetComponent<platform::CanvasGroup>();
    return canvasGroup_.get();
}

void DoFade::SetAlpha(float alpha) {
    if (platform::CanvasGroup* group = Group()) group->alpha = alpha;
}

void DoFade::ShowFrom() { SetAlpha(fromAlpha); }
void DoFade::ShowTo() { SetAlpha(toAlpha); }
void DoFade::FadeToInitial() { ShowTo(); }

void DoFade::FromAlphaSnapShot() {
    if (platform::CanvasGroup* group = Group()) fromAlpha = group->alpha;
}

void DoFade::ToAlphaSnapShot() {
    if (platform::CanvasGroup* group = Group()) toAlpha = group->alpha;
}

platform::Tween DoFade::TweenToward(bool opening, float seconds) {
    platform::CanvasGroup* group = Group();
    if (!group) return {};
    // With the default values, opening heads for alpha 1 and closing for alpha 0.
    return platform::UiTweens::Fade(*group, opening ? toAlpha : fromAlpha, seconds);
}

void DoFade::ShowCollapsabelBanner() {
    if (canShowCollapsableBanner) CollapsibleBannerWanted.Invoke();
}

}  // namespace game
