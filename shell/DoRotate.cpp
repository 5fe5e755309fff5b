/*
 * Sets and tweens the local rotation directly on the transform, so no component lookup or null
 * test is needed. Snapshots bring each angle to its non-negative form before storing it.
 */
#include "shell/DoRotate.h"

#include "platform/tween/Tweens.h"

#include <cmath>

namespace game {

namespace {

float NonNegative(float degrees) {
    // fmod keeps the sign of its input, hence the correction: -450 gives -90 and then 270, while
    // 370 gives 10.
    const float a = std::fmod(degrees, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

}  // namespace

void DoRotate::ShowFrom() { transform().SetLocalEulerAngles(fromRotation); }
void DoRotate::ShowTo() { transform().SetLocalEulerAngles(toRotation); }
void DoRotate::RotateToInitial() { ShowTo(); }

platform::Vector3 DoRotate::CurrentAngles() const {
    const platform::Vector3 e = transform().localEulerAngles();
    return platform::Vector3(NonNegative(e.x), NonNegative(e.y), NonNegative(e.z));
}

void DoRotate::FromSnapShot() { fromRotation = CurrentAngles(); }
void DoRotate::ToSnapShot() { toRotation = CurrentAngles(); }

platform::Tween DoRotate::TweenToward(bool opening, float seconds) {
    // Fast mode takes the short way round: from 350 to 10 degrees it turns 20 degrees, not 340.
    return platform::Tweens::LocalRotate(transform(), opening ? toRotation : fromRotation, seconds,
                                         platform::RotateMode::Fast);
}

}  // namespace game
