/*
 * Builds lists of offsets for a punch or a shake and plays one back around a start value.
 * PunchPath and ShakePath both begin and end at zero, so the value leaves its start and returns to
 * it. Apply blends between neighbouring offsets and adds the result to base_, which Begin reads
 * first.
 */
#include "platform/tween/VibrationTween.h"

#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"

#include <algorithm>
#include <cmath>

namespace platform {

VibrationTween::VibrationTween(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                               std::vector<Vector3> offsets)
    : getter_(std::move(getter)), setter_(std::move(setter)), offsets_(std::move(offsets)) {}

// Swings alternate sides and shrink linearly. With punch x 8, vibrato 4 and elasticity 0.5 the
// path is 0, 8, -3, 4, -1, 0.
std::vector<Vector3> VibrationTween::PunchPath(const Vector3& punch, int vibrato, float elasticity) {
    int swings = std::max(vibrato, 1);
    std::vector<Vector3> path{Vector3::zero};
    for (int i = 0; i < swings; ++i) {
        float fade = float(swings - i) / float(swings);
        float side = i % 2 == 0 ? 1.0f : -std::clamp(elasticity, 0.0f, 1.0f);
        path.push_back(punch * (side * fade));
    }
    path.push_back(Vector3::zero);
    return path;
}

std::vector<Vector3> VibrationTween::ShakePath(float duration, const Vector3& strength, int vibrato, float randomness,
                                               bool fadeOut) {
    // Rounded to whole jolts, at least one: vibrato 10 over 0.5 seconds gives 5.
    int jolts = std::max(1, int(std::lround(float(std::max(vibrato, 1)) * duration)));
    std::vector<Vector3> path{Vector3::zero};
    Vector3 direction = Random::onUnitSphere();
    for (int i = 0; i < jolts; ++i) {
        float fade = fadeOut ? float(jolts - i) / float(jolts) : 1.0f;
        path.push_back(Vector3::Scale(direction, strength) * fade);
        // The cross product is perpendicular to the direction, so the turn takes its full angle;
        // parallel vectors leave no axis, hence the fallback.
        Vector3 axis = Vector3::Cross(direction, Random::onUnitSphere()).normalized();
        if (axis == Vector3::zero) axis = Vector3::up;
        direction = Quaternion::AngleAxis(Random::Range(-randomness, randomness), axis) * -direction;
    }
    path.push_back(Vector3::zero);
    return path;
}

void VibrationTween::Apply(float eased, int) {
    float along = std::clamp(eased, 0.0f, 1.0f) * float(offsets_.size() - 1);
    // At eased 1 `along` is the last index, so the cap keeps i + 1 inside the list and the blend
    // reaches 1. This needs at least two offsets; both path builders give three or more.
    size_t i = std::min(size_t(along), offsets_.size() - 2);
    setter_(base_ + Vector3::LerpUnclamped(offsets_[i], offsets_[i + 1], along - float(i)));
}

}  // namespace platform
