#pragma once
// Punches and shakes: a Vector3 property swings through a path of offsets from
// its start value (evenly spaced in time, starting and ending at no offset).
#include "platform/math/Vector3.h"
#include "platform/tween/TweenCore.h"

#include <functional>
#include <vector>

namespace platform {

class VibrationTween : public TweenCore {
public:
    VibrationTween(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                   std::vector<Vector3> offsets);

    // A punch toward `punch` that swings back and forth `vibrato` times and dies out;
    // elasticity 0 never swings past the start, 1 swings as far back as forth.
    static std::vector<Vector3> PunchPath(const Vector3& punch, int vibrato, float elasticity);
    // About `vibrato` random jolts per second within `strength` per axis; each new
    // direction is the reverse of the last turned by up to `randomness` degrees.
    static std::vector<Vector3> ShakePath(float duration, const Vector3& strength, int vibrato, float randomness,
                                          bool fadeOut);

protected:
    void Begin() override { base_ = getter_(); }
    void Apply(float eased, int loop) override;

private:
    std::function<Vector3()> getter_;
    std::function<void(const Vector3&)> setter_;
    std::vector<Vector3> offsets_;
    Vector3 base_;
};

}  // namespace platform
