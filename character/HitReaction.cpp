#include "character/HitReaction.h"

#include "character/Cameralook.h"
#include "character/LevelContext.h"
#include "character/LimbControl.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "shell/SoundManager.h"

#include <cmath>

namespace game {

using platform::Vector3;

void HitReaction::OnEnable() {
    hit_ = false;
    swingTime_ = -1.0f;
    rest_ = transform().localRotation();
}

void HitReaction::Hit() {
    if (hit_) return;
    hit_ = true;
    const Vector3 away = AwayFromCharacter();
    if (whole && pieces) {
        whole->SetActive(false);
        pieces->SetActive(true);
    }
    for (const auto& body : bodies)
        if (body) Throw(*body, away);
    if (swing != 0.0f) swingTime_ = 0.0f;
    if (burst) burst->Play();
    ShakeCamera();
    if (SoundManager* sounds = SoundManager::instance.get(); sounds && sound) sounds->PlayOneShotClip(sound);
    if (slowMotionTime > 0.0f) StartCoroutine(SlowMotion());
}

// Along the ground, from the character to the prop (forward when there is no character).
Vector3 HitReaction::AwayFromCharacter() const {
    const LimbControl* control = LevelController();
    Vector3 away = Vector3::forward;
    if (control && control->playerTransform) {
        Vector3 d = transform().position() - control->playerTransform->position();
        d.y = 0.0f;
        if (d.magnitude() > 1e-3f) away = d.normalized();
    }
    return away;
}

void HitReaction::ShakeCamera() {
    platform::CameraShake* camera = shake.get();
    if (!camera)
        if (Cameralook* look = GameplayCamera()) camera = look->GetComponent<platform::CameraShake>();
    if (!camera) return;
    camera->SetEnabled(false);
    camera->SetEnabled(true);
}

void HitReaction::Throw(platform::Rigidbody& body, const Vector3& away) {
    for (platform::Collider* collider : body.GetComponentsInChildren<platform::Collider>(true))
        collider->SetEnabled(true);
    body.SetKinematic(false);
    body.SetUseGravity(true);
    // Bricks scatter: each also flies out from the prop's middle.
    Vector3 out = body.transform().position() - transform().position();
    out.y = 0.0f;
    const Vector3 spread = out.magnitude() > 1e-3f ? out.normalized() * 0.5f : Vector3::zero;
    body.SetVelocity((away + spread).normalized() * push + Vector3::up * lift);
    body.SetAngularVelocity(Vector3::Cross(Vector3::up, away) * spin);
}

// The swing of a hanging prop: out and back, dying away, then still at rest.
void HitReaction::Update() {
    if (swingTime_ < 0.0f) return;
    swingTime_ += platform::Time::deltaTime;
    const float t = std::min(swingTime_, kSwingTime);
    const float angle = swing * std::exp(-2.5f * t / kSwingTime) * std::sin(t * 9.0f);
    const Vector3 axis = Vector3::Cross(Vector3::up, AwayFromCharacter());
    transform().SetLocalRotation(platform::Quaternion::AngleAxis(angle, axis) * rest_);
    if (swingTime_ >= kSwingTime) {
        transform().SetLocalRotation(rest_);
        swingTime_ = -1.0f;
    }
}

// A moment of slow motion, in real time; the time scale goes back unless somebody else
// (the pause panel) changed it meanwhile.
platform::Sequence HitReaction::SlowMotion() {
    if (platform::Time::timeScale != 1.0f) co_return;
    platform::Time::timeScale = slowMotionScale;
    co_await platform::WaitForSecondsRealtime{slowMotionTime};
    if (platform::Time::timeScale == slowMotionScale) platform::Time::timeScale = 1.0f;
}

}  // namespace game
