/*
 * Keeps a moving noise offset on the local position for a while. offset_ records what the last
 * frame added, so each frame subtracts it before adding a new one, and other motion made in
 * between survives.
 */
#include "platform/animation/CameraShake.h"

#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/scene/Transform.h"

namespace platform {

// A restart leaves offset_ as it is, because the next LateUpdate or Settle still has to subtract
// it.
void CameraShake::Shake() {
    shaking_ = true;
    elapsed_ = 0.0f;
    seed_ = Random::Range(0.0f, 100.0f);
}

void CameraShake::LateUpdate() {
    if (!shaking_) return;
    elapsed_ += Time::deltaTime;
    if (elapsed_ >= duration) {
        Settle();
        return;
    }
    float fade = 1.0f - elapsed_ / duration;
    float at = elapsed_ * frequency;
    // Perlin noise lies in 0..1; centre it on 0 and scale to the strength.
    Vector3 offset{Mathf::PerlinNoise(seed_, at) - 0.5f, Mathf::PerlinNoise(seed_ + 17.0f, at) - 0.5f,
                   Mathf::PerlinNoise(seed_ + 41.0f, at) - 0.5f};
    // With strength 0.2 and a fade of 0.75, noise of 1 gives 0.5 * 2 * 0.2 * 0.75 = 0.15 on that
    // axis.
    offset *= 2.0f * strength * fade;
    transform().SetLocalPosition(transform().localPosition() - offset_ + offset);
    offset_ = offset;
}

void CameraShake::Settle() {
    if (shaking_) transform().SetLocalPosition(transform().localPosition() - offset_);
    offset_ = Vector3::zero;
    shaking_ = false;
}

}  // namespace platform
