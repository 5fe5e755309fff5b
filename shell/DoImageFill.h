#pragma once
// Fills its image from `fromFillAmount` to `toFillAmount` when shown (a filling bar or
// ring); Close empties it back.
#include "platform/scene/Ref.h"
#include "shell/UiTween.h"

namespace platform {
class Image;
}

namespace game {

class DoImageFill : public UiTween {
public:
    float fromFillAmount = 0.0f;
    float toFillAmount = 1.0f;

    void Awake() override;
    void FromSnapShot();
    void ToSnapShot();
    void FillToInitial();

protected:
    void ShowFrom() override;
    void ShowTo() override;
    platform::Tween TweenToward(bool opening, float seconds) override;

private:
    platform::Ref<platform::Image> image_;
};

}  // namespace game
