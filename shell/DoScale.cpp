#include "shell/DoScale.h"

#include "platform/tween/Tweens.h"

namespace game {

void DoScale::ShowFrom() { transform().SetLocalScale(from); }
void DoScale::ShowTo() { transform().SetLocalScale(to); }
void DoScale::FromSnapShot() { from = transform().localScale(); }
void DoScale::ToSnapShot() { to = transform().localScale(); }

platform::Tween DoScale::TweenToward(bool opening, float seconds) {
    return platform::Tweens::Scale(transform(), opening ? to : from, seconds);
}

void DoScale::Closed() {
    // An empty tween of the extra wait, tied to the element so it ends with it.
    platform::Tween wait = platform::Tweens::Float([] { return 0.0f; }, [](float) {}, 1.0f, closeCallBackDelay);
    wait.SetTarget(transform()).SetUpdate(unscaledTime).OnComplete([this] { onClose.Invoke(); });
    KeepClosing(wait);
}

}  // namespace game
