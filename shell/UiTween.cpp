#include "shell/UiTween.h"

namespace game {

void UiTween::OnEnable() {
    closing_.Kill();
    opening_.Kill();
    ShowFrom();
    opening_ = TweenToward(true, duration);
    opening_.SetDelay(delay).SetEase(ease).SetUpdate(unscaledTime).OnComplete([this] { Opened(); });
}

void UiTween::OnDisable() {
    // The opening of a screen that is no longer shown is over: its onComplete never comes.
    opening_.Kill();
    ShowFrom();
}

// The tweens call back into this component: they end with it.
void UiTween::OnDestroy() {
    opening_.Kill();
    closing_.Kill();
}

void UiTween::Close() {
    opening_.Kill();
    closing_.Kill();
    closing_ = TweenToward(false, closeDuration);
    closing_.SetDelay(closeDelay).SetEase(closeEase).SetUpdate(unscaledTime).OnComplete([this] { Closed(); });
}

bool UiTween::Animating() const { return opening_.IsActive() || closing_.IsActive(); }

}  // namespace game
