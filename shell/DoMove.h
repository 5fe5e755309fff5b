#pragma once
// Slides its UI element's anchored position from `from` to `to` when shown (a panel
// coming in from off-screen); Close slides it back out.
#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"
#include "shell/UiTween.h"

namespace platform {
class RectTransform;
}

namespace game {

class DoMove : public UiTween {
public:
    platform::Vector3 from;
    platform::Vector3 to;

    void Awake() override;
    void FromSnapShot();
    void ToSnapShot();
    void MoveToInitial();

protected:
    void ShowFrom() override;
    void ShowTo() override;
    platform::Tween TweenToward(bool opening, float seconds) override;

private:
    platform::Ref<platform::RectTransform> rect_;
};

}  // namespace game
