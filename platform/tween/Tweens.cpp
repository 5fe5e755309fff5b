/*
 * Builds the tweens that game code asks for. The transform functions pick a getter and setter pair
 * and pass it to a helper, which wraps it in lambdas, creates the matching core and registers it
 * through Start. The returned handle is live at once, but the tween first advances in a later
 * manager update, so settings chained onto the call are in place before it begins. The lambdas
 * hold a plain reference to the transform, which is why the transform is also passed as the
 * target: the manager stops a tween whose target is gone before calling them.
 */
#include "platform/tween/Tweens.h"

#include "platform/scene/Transform.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "platform/tween/VibrationTween.h"

#include <memory>

namespace platform {
namespace {

// Every tween made here passes through this function, which gives the core its duration and
// optional target before the manager takes ownership. With a null target hasTarget stays false, so
// the tween is not stopped by the destruction of an object and Kill(target) does not find it.
Tween Start(std::unique_ptr<TweenCore> core, float duration, const Object* target) {
    core->timing.duration = duration;
    if (target) {
        core->target = const_cast<Object*>(target);
        core->hasTarget = true;
    }
    auto [slot, generation] = TweenManager::Instance().Add(std::move(core));
    return Tween(slot, generation);
}

template <class T>
Tween Value(std::function<T()> getter, std::function<void(const T&)> setter, const T& to, float duration,
            const Object* target) {
    return Start(std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), to), duration, target);
}

// One axis of a vector property.
Tween Axis(Transform& t, Vector3 (Transform::*get)() const, void (Transform::*set)(const Vector3&), int axis, float to,
           float duration) {
    // The getter returns just the chosen component, so start and end values are plain floats and
    // the other two axes play no part in the blend.
    return Value<float>([&t, get, axis] { return (t.*get)()[axis]; },
                        [&t, get, set, axis](const float& v) {
                            // Reads the vector afresh on each write and replaces one component, so
                            // MoveX and MoveY can run on the same transform together. With the
                            // position at (1, 2, 3), an X value of 4 writes (4, 2, 3).
                            Vector3 p = (t.*get)();
                            p[axis] = v;
                            (t.*set)(p);
                        },
                        to, duration, &t);
}

// Writes all three components each time, so two such tweens on one property overwrite each other,
// unlike tweens of separate axes.
Tween Vector(Transform& t, Vector3 (Transform::*get)() const, void (Transform::*set)(const Vector3&), const Vector3& to,
             float duration) {
    return Value<Vector3>([&t, get] { return (t.*get)(); }, [&t, set](const Vector3& v) { (t.*set)(v); }, to, duration,
                          &t);
}

// The mode decides what is blended. Fast turns the angles into a quaternion, which cannot hold
// whole turns: (0, 720, 0) becomes the same end rotation as (0, 0, 0). FastBeyond360 blends the
// three angles as a vector, so the 720 degrees are played in full.
Tween Rotation(Transform& t, bool local, const Vector3& to, float duration, RotateMode mode) {
    if (mode == RotateMode::FastBeyond360)
        return local ? Vector(t, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, to, duration)
                     : Vector(t, &Transform::eulerAngles, &Transform::SetEulerAngles, to, duration);
    // Both spaces share one signature, so one pair of member pointers serves the lambdas below for
    // local and world rotation.
    auto get = local ? &Transform::localRotation : &Transform::rotation;
    auto set = local ? &Transform::SetLocalRotation : &Transform::SetRotation;
    return Value<Quaternion>([&t, get] { return (t.*get)(); }, [&t, set](const Quaternion& q) { (t.*set)(q); },
                             Quaternion::Euler(to), duration, &t);
}

// Shared by punches and shakes, which differ only in the path they pass in. The path is built
// before the tween exists and moved into it, so later changes to the duration or strength would
// need a new tween.
Tween Vibration(Transform& t, Vector3 (Transform::*get)() const, void (Transform::*set)(const Vector3&),
                std::vector<Vector3> path, float duration) {
    auto core = std::make_unique<VibrationTween>([&t, get] { return (t.*get)(); },
                                                 [&t, set](const Vector3& v) { (t.*set)(v); }, std::move(path));
    // Replaces the Unset default, so a vibration runs evenly along its path unless the caller
    // chains SetEase afterwards.
    core->ease = Ease::Linear;
    return Start(std::move(core), duration, &t);
}

}  // namespace

Tween Tweens::Move(Transform& t, const Vector3& to, float d) {
    return Vector(t, &Transform::position, &Transform::SetPosition, to, d);
}
// The axis argument indexes the vector: 0 is X, 1 is Y and 2 is Z, here and in the local variants.
Tween Tweens::MoveX(Transform& t, float to, float d) {
    return Axis(t, &Transform::position, &Transform::SetPosition, 0, to, d);
}
Tween Tweens::MoveY(Transform& t, float to, float d) {
    return Axis(t, &Transform::position, &Transform::SetPosition, 1, to, d);
}
Tween Tweens::MoveZ(Transform& t, float to, float d) {
    return Axis(t, &Transform::position, &Transform::SetPosition, 2, to, d);
}

// Works relative to the parent, so the object still follows a parent that moves while the tween
// runs.
Tween Tweens::LocalMove(Transform& t, const Vector3& to, float d) {
    return Vector(t, &Transform::localPosition, &Transform::SetLocalPosition, to, d);
}
Tween Tweens::LocalMoveX(Transform& t, float to, float d) {
    return Axis(t, &Transform::localPosition, &Transform::SetLocalPosition, 0, to, d);
}
Tween Tweens::LocalMoveY(Transform& t, float to, float d) {
    return Axis(t, &Transform::localPosition, &Transform::SetLocalPosition, 1, to, d);
}
Tween Tweens::LocalMoveZ(Transform& t, float to, float d) {
    return Axis(t, &Transform::localPosition, &Transform::SetLocalPosition, 2, to, d);
}

Tween Tweens::Rotate(Transform& t, const Vector3& to, float d, RotateMode mode) {
    return Rotation(t, false, to, d, mode);
}
Tween Tweens::LocalRotate(Transform& t, const Vector3& to, float d, RotateMode mode) {
    return Rotation(t, true, to, d, mode);
}

Tween Tweens::Scale(Transform& t, const Vector3& to, float d) {
    return Vector(t, &Transform::localScale, &Transform::SetLocalScale, to, d);
}
// Uniform scale: 2 becomes (2, 2, 2). It sets all three axes to the same end value, whatever their
// proportions were at the start.
Tween Tweens::Scale(Transform& t, float to, float d) { return Scale(t, Vector3(to, to, to), d); }

// Vibrates the local position, so a parent that moves meanwhile carries the punched object along.
Tween Tweens::PunchPosition(Transform& t, const Vector3& punch, float d, int vibrato, float elasticity) {
    return Vibration(t, &Transform::localPosition, &Transform::SetLocalPosition,
                     VibrationTween::PunchPath(punch, vibrato, elasticity), d);
}
Tween Tweens::PunchScale(Transform& t, const Vector3& punch, float d, int vibrato, float elasticity) {
    return Vibration(t, &Transform::localScale, &Transform::SetLocalScale,
                     VibrationTween::PunchPath(punch, vibrato, elasticity), d);
}
// Drives Euler angles rather than quaternions, because the path is made of vectors; punch is
// therefore an amount per angle.
Tween Tweens::PunchRotation(Transform& t, const Vector3& punch, float d, int vibrato, float elasticity) {
    return Vibration(t, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles,
                     VibrationTween::PunchPath(punch, vibrato, elasticity), d);
}

// Unlike a punch, a shake also needs the duration to build its path, so d is used twice: for the
// path and for the tween's length.
Tween Tweens::ShakePosition(Transform& t, float d, const Vector3& strength, int vibrato, float randomness,
                            bool fadeOut) {
    return Vibration(t, &Transform::localPosition, &Transform::SetLocalPosition,
                     VibrationTween::ShakePath(d, strength, vibrato, randomness, fadeOut), d);
}
// Gives each axis the same strength, so 2 shakes with (2, 2, 2), depth included; pass a vector to
// keep an axis still.
Tween Tweens::ShakePosition(Transform& t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakePosition(t, d, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
Tween Tweens::ShakeScale(Transform& t, float d, const Vector3& strength, int vibrato, float randomness, bool fadeOut) {
    return Vibration(t, &Transform::localScale, &Transform::SetLocalScale,
                     VibrationTween::ShakePath(d, strength, vibrato, randomness, fadeOut), d);
}
Tween Tweens::ShakeRotation(Transform& t, float d, const Vector3& strength, int vibrato, float randomness,
                            bool fadeOut) {
    return Vibration(t, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles,
                     VibrationTween::ShakePath(d, strength, vibrato, randomness, fadeOut), d);
}

// The lambda adapts a setter that takes its float by value to the const reference form that Value
// expects, and owns the moved setter for as long as the tween lives.
Tween Tweens::Float(std::function<float()> getter, std::function<void(float)> setter, float to, float d) {
    return Value<float>(
        std::move(getter), [setter = std::move(setter)](const float& v) { setter(v); }, to, d, nullptr);
}
// No target is set, so whatever the getter and setter capture must outlive the tween, unless the
// caller chains SetTarget or kills the tween first. The same holds for the other overloads and for
// Float.
Tween Tweens::To(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter, const Vector2& to,
                 float d) {
    return Value<Vector2>(std::move(getter), std::move(setter), to, d, nullptr);
}
Tween Tweens::To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& to,
                 float d) {
    return Value<Vector3>(std::move(getter), std::move(setter), to, d, nullptr);
}
Tween Tweens::To(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& to, float d) {
    return Value<Color>(std::move(getter), std::move(setter), to, d, nullptr);
}

// Starts with duration 0 and no target; the length comes from what is placed in it afterwards.
TweenSequence Tweens::NewSequence() { return TweenSequence(Start(std::make_unique<SequenceCore>(), 0.0f, nullptr)); }

// An empty sequence whose interval is the wait and whose completion is the call. Killing the
// handle cancels fn, while Complete() or a kill with complete = true runs it early. AppendInterval
// has to come first in the chain, because SetUpdate returns a plain Tween, which has no sequence
// methods.
Tween Tweens::DelayedCall(float seconds, std::function<void()> fn, bool realTime) {
    return NewSequence().AppendInterval(seconds).SetUpdate(realTime).OnComplete(std::move(fn));
}

// Finds only tweens tied to this very object, so one made with Float or To is missed unless
// SetTarget was called on it.
int Tweens::Kill(const Object& target, bool complete) { return TweenManager::Instance().Kill(target, complete); }
// An empty id matches nothing, so tweens that were never given an id cannot be killed by accident
// this way.
int Tweens::KillById(const std::string& id, bool complete) { return TweenManager::Instance().KillById(id, complete); }
void Tweens::KillAll(bool complete) { TweenManager::Instance().KillAll(complete); }
// Counts a sequence as one, whatever it nests, and includes paused tweens.
int Tweens::ActiveCount() { return TweenManager::Instance().ActiveCount(); }

}  // namespace platform
