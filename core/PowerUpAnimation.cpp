/*
 * Animates an object around a stored pose. Position and scale are recomputed from that pose each
 * frame and so don't drift, while rotation adds up by frame time. RememberStartPose has to run
 * before Update does anything.
 */
#include "core/PowerUpAnimation.h"

#include "platform/core/Time.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace game {

using platform::Mathf;
using platform::Time;
using platform::Vector3;

void PowerUpAnimation::RememberStartPose() {
    _transform = &transform();
    _startLocalPosition = transform().localPosition();
    _startLocalRotation = transform().localRotation();
    _startLocalScale = transform().localScale();
}

void PowerUpAnimation::Awake() { RememberStartPose(); }

// A sine with its period in seconds: amplitude 2 and cycle 4 give 2 at t = 1 and -2 at t = 3. A
// zero cycle gives 0 instead of a division by zero.
float PowerUpAnimation::Wave(float amplitude, float cycle, double t) {
    if (cycle == 0.0f) return 0.0f;
    return amplitude * float(std::sin(2.0 * Mathf::PI * t / cycle));
}

void PowerUpAnimation::Update() {
    if (!_transform) return;
    platform::Transform& t = *_transform;
    const double gameTime = Time::time;
    if (_animateYOffset) yOff = Wave(yOffsetAmplitude, yOffsetCycleDuration, gameTime);
    if (_animateXOffset) xOff = Wave(xOffsetAmplitude, xOffsetCycleDuration, gameTime);
    // An axis that is switched off keeps its last offset while the other moves on.
    if (_animateYOffset || _animateXOffset) t.SetLocalPosition(_startLocalPosition + Vector3(xOff, yOff, 0.0f));
    if (_animateScale) {
        const double pulseTime = playUncaled ? Time::unscaledTime : gameTime;
        float factor = 1.0f;
        if (scaleCycleDuration != 0.0f) {
            const float wave = float(std::sin(2.0 * Mathf::PI * pulseTime / scaleCycleDuration));
            factor = scaleMin + Mathf::Clamp01((wave + 1.0f) / 2.0f) * (scaleMax - scaleMin);
        }
        t.SetLocalScale(_startLocalScale * factor);
    }
    if (_animateRotation)
        t.Rotate(rotationSpeedsInDegreePerSecond * Time::deltaTime,
                 rotationType == RotationType::SelfAxis ? platform::Space::Self : platform::Space::World);
}

}  // namespace game
