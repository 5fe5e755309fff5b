#pragma once
// The tween library's entry points: tweens of transforms and of any value
// through a getter and a setter, punches, shakes, sequences, delayed calls and
// kills. Transform tweens take the transform as their target: destroying it
// stops them. UI modules build their own tweens (fill, colour, alpha, anchored
// position, scroll position) on `To` / `Float` with the widget as target.
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSequence.h"

#include <functional>
#include <string>

namespace platform {

class Object;
class Transform;

// Fast: the shortest way to the end rotation. FastBeyond360: Euler angles blend
// as numbers, so (0, 720, 0) spins twice.
enum class RotateMode { Fast, FastBeyond360 };

struct Tweens {
    static Tween Move(Transform& t, const Vector3& to, float duration);
    static Tween MoveX(Transform& t, float to, float duration);
    static Tween MoveY(Transform& t, float to, float duration);
    static Tween MoveZ(Transform& t, float to, float duration);
    static Tween LocalMove(Transform& t, const Vector3& to, float duration);
    static Tween LocalMoveX(Transform& t, float to, float duration);
    static Tween LocalMoveY(Transform& t, float to, float duration);
    static Tween LocalMoveZ(Transform& t, float to, float duration);
    // Euler angles in degrees.
    static Tween Rotate(Transform& t, const Vector3& to, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& t, const Vector3& to, float duration, RotateMode mode = RotateMode::Fast);
    static Tween Scale(Transform& t, const Vector3& to, float duration);
    static Tween Scale(Transform& t, float to, float duration);

    static Tween PunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween PunchScale(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween PunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween ShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakePosition(Transform& t, float duration, float strength = 1.0f, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeScale(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeRotation(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);

    // Any value through a getter and a setter (no target unless SetTarget is called).
    static Tween Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter, const Vector2& to,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& to,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& to,
                    float duration);

    static TweenSequence NewSequence();
    // Calls fn after `seconds` (real time when asked). Tied to no object: it outlives its creator.
    static Tween DelayedCall(float seconds, std::function<void()> fn, bool realTime = false);

    // Return how many tweens they stopped.
    static int Kill(const Object& target, bool complete = false);
    static int KillById(const std::string& id, bool complete = false);
    static void KillAll(bool complete = false);
    static int ActiveCount();
};

}  // namespace platform
