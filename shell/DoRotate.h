#pragma once
// Turns its UI element from `fromRotation` to `toRotation` (local Euler angles in
// degrees, the shortest way) when shown; Close turns it back.
#include "platform/math/Vector3.h"
#include "shell/UiTween.h"

namespace game {

class DoRotate : public UiTween {
public:
    platform::Vector3 fromRotation;
    platform::Vector3 toRotation;

    // Snapshots read the angles back as 0..360 degrees.
    void FromSnapShot();
    void ToSnapShot();
    void RotateToInitial();

protected:
    void ShowFrom() override;
    void ShowTo() override;
    platform::Tween TweenToward(bool opening, float seconds) override;

private:
    platform::Vector3 CurrentAngles() const;
};

}  // namespace game
