/*
 * Adds a rotation and a small vertical step to the transform each frame, keeping no base position.
 */
#include "platform/animation/SpinAndBob.h"

#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace platform {

void SpinAndBob::Update() {
    float dt = Time::deltaTime;
    transform().Rotate(spinSpeed * dt, Space::Self);
    float phase = 2.0f * Mathf::PI * bobSpeed;
    // The steps sum to bobHeight * sin(phase * time_): at height 0.1 and speed 1, going from 0 to
    // 0.25 seconds rises 0.1.
    float rise = bobHeight * (std::sin(phase * (time_ + dt)) - std::sin(phase * time_));
    time_ += dt;
    Vector3 p = transform().localPosition();
    p.y += rise;
    transform().SetLocalPosition(p);
}

}  // namespace platform
