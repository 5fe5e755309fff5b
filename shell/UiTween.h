#pragma once
// The common part of the screen tweens (DoFade, DoImageFill, DoMove, DoRotate,
// DoScale): each animates one property of its own UI element from a from value to a
// to value whenever the element is shown, puts the from value back at once when it is
// hidden, and can animate back to the from value on request (Close), calling the
// designer-bound callback lists at the end of each animation. Hiding the element
// stops its opening animation, so a hidden screen never reports it opened. A tween
// with `unscaledTime` runs on through a frozen game (time scale 0): the pause and
// no-internet panels.
#include "platform/scene/CallbackList.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/tween/Tween.h"

namespace game {

class UiTween : public platform::MonoBehaviour {
public:
    float duration = 0.5f;
    platform::Ease ease = platform::Ease::Unset;
    float delay = 0.0f;
    platform::CallbackList onComplete;
    float closeDelay = 0.0f;
    float closeDuration = 0.5f;
    platform::Ease closeEase = platform::Ease::Unset;
    platform::CallbackList onClose;
    bool unscaledTime = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Animates back to the from value, then onClose.
    void Close();
    // The opening or closing animation is still running.
    bool Animating() const;

protected:
    // The property takes the from / to value at once.
    virtual void ShowFrom() = 0;
    virtual void ShowTo() = 0;
    // A tween of the property toward the to value (opening) or the from value (closing);
    // an empty handle when the element lacks what it animates.
    virtual platform::Tween TweenToward(bool opening, float seconds) = 0;
    virtual void Opened() { onComplete.Invoke(); }
    virtual void Closed() { onClose.Invoke(); }
    // Keeps a tween that ends the closing (DoScale's wait before onClose).
    void KeepClosing(platform::Tween tween) { closing_ = tween; }

private:
    platform::Tween opening_;
    platform::Tween closing_;
};

}  // namespace game
