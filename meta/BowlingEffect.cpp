/*
 * Runs the pop-in as one coroutine over `pinsEffect`: OnEnable prepares the pins, PinsEffect
 * shrinks, tweens and finally releases them to physics, and PinsDown can then count the tilted
 * ones.
 */
#include "meta/BowlingEffect.h"

#include "meta/MetaFeedback.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace game {

using platform::Vector3;

void BowlingEffect::PinEffect::LookUp() {
    if (!transform) return;
    if (!meshCollider) meshCollider = transform->gameObject().GetComponent<platform::Collider>();
    if (!rb) rb = transform->gameObject().GetComponent<platform::Rigidbody>();
}

void BowlingEffect::PinEffect::SetCollideTrigger(bool on) {
    LookUp();
    if (meshCollider) meshCollider->SetTrigger(on);
    if (rb) rb->SetKinematic(on);
}

void BowlingEffect::PinEffect::PlayEffect() const {
    if (transform) platform::Tweens::Scale(*transform, finalScale, duration).SetDelay(delay).SetEase(ease);
}

void BowlingEffect::PinEffect::DoInitialScaling() const {
    if (transform) transform->SetLocalScale(initialScale);
}

bool BowlingEffect::PinEffect::IsDown() const {
    return transform && Vector3::Angle(transform->up(), Vector3::up) > kDownTilt;
}

void BowlingEffect::OnEnable() {
    for (PinEffect& pin : pinsEffect) {
        // Must be read before PlayEffect starts the coroutine, because DoInitialScaling overwrites
        // this same scale and the tween needs the full size as its goal.
        if (pin.transform) pin.finalScale = pin.transform->localScale();
        pin.SetCollideTrigger(true);
    }
    PlayEffect();
}

void BowlingEffect::PlayEffect() {
    StopCoroutine(running_);
    running_ = StartCoroutine(PinsEffect());
}

platform::Sequence BowlingEffect::PinsEffect() {
    for (const PinEffect& pin : pinsEffect) pin.DoInitialScaling();
    co_await platform::WaitForSeconds(pinsStartDelay);
    for (const PinEffect& pin : pinsEffect) {
        PlaySound(&SoundManager::buttonClickClip);
        pin.PlayEffect();
        // With the default 0.3 duration and no delay the wait is 0.1 s, so neighbouring pops
        // overlap; the clamp stops a pin shorter than kOverlap from asking for a negative wait.
        co_await platform::WaitForSeconds(std::max(0.0f, pin.duration + pin.delay - kOverlap));
    }
    for (PinEffect& pin : pinsEffect) pin.SetCollideTrigger(false);
}

int BowlingEffect::PinsDown() const {
    return int(std::count_if(pinsEffect.begin(), pinsEffect.end(), [](const PinEffect& pin) { return pin.IsDown(); }));
}

}  // namespace game
