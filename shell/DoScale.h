#pragma once
// Grows its UI element from `from` to `to` (local scale) when shown, the usual pop-up
// entrance; Close shrinks it back and calls onClose `closeCallBackDelay` seconds
// after the shrinking ends.
#include "platform/math/Vector3.h"
#include "shell/UiTween.h"

namespace game {

class DoScale : public UiTween {
public:
    platform::Vector3 from;
    platform::Vector3 to;
    float closeCallBackDelay = 0.0f;

    void FromSnapShot();
    void ToSnapShot();

protected:
    void ShowFrom() override;
    void ShowTo() override;
    platform::Tween TweenToward(bool opening, float seconds) override;
    void Closed() override;
};

}  // namespace game
