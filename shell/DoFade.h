#pragma once
// Fades its UI element in through its canvas group (the element's CanvasGroup; none,
// no fade) from `fromAlpha` to `toAlpha` when shown; at the end of the fade-in it
// can bring up the collapsible banner (the ads facade listens to
// CollapsibleBannerWanted).
#include "platform/core/RunLocal.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/UiTween.h"

namespace platform {
class CanvasGroup;
}

namespace game {

class DoFade : public UiTween {
public:
    float fromAlpha = 0.0f;
    float toAlpha = 1.0f;
    bool canShowCollapsableBanner = false;

    // Raised when a fade-in asks for the collapsible banner.
    static inline platform::RunLocal<platform::Event<>> CollapsibleBannerWanted;

    void FromAlphaSnapShot();
    void ToAlphaSnapShot();
    void FadeToInitial();
    void ShowCollapsabelBanner();

protected:
    void ShowFrom() override;
    void ShowTo() override;
    platform::Tween TweenToward(bool opening, float seconds) override;
    // The fade-in ends with the collapsible banner, not with onComplete.
    void Opened() override { ShowCollapsabelBanner(); }

private:
    platform::CanvasGroup* Group();
    void SetAlpha(float alpha);
    platform::Ref<platform::CanvasGroup> canvasGroup_;
};

}  // namespace game
