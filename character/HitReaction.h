#pragma once
// A prop a blow lands on (a bag, a ball, a wall): bound from its goal's
// `UponTaskComplete`, `Hit` makes the blow felt. The prop's bodies wake up and fly
// away from the character (a ball flies, a wall's bricks scatter, a box tumbles), a
// hanging prop swings on its top and settles, particles burst, the camera shakes, the
// game slows for a moment of real time (the time scale is handed back as it was) and
// a sound plays. A prop takes one hit; showing it again arms it again. Its bodies'
// colliders wake with them, so nothing of the prop is in the character's way before.
#include "platform/animation/CameraShake.h"
#include "platform/audio/AudioClip.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/MonoBehaviour.h"

#include <memory>
#include <vector>

namespace game {

class HitReaction : public platform::MonoBehaviour {
public:
    static constexpr float kSwingTime = 1.8f;

    // Bodies thrown by the hit (kinematic until it lands).
    std::vector<platform::Ref<platform::Rigidbody>> bodies;
    float push = 5.0f;   // speed given to each body, away from the character
    float lift = 2.0f;   // and upwards
    float spin = 6.0f;   // radians per second of tumble
    // Degrees a hanging prop swings out (0: it does not swing).
    float swing = 0.0f;
    // Shown in place of the whole prop when it is hit (the pieces of a wall).
    platform::Ref<platform::GameObject> whole, pieces;
    platform::Ref<platform::ParticleSystem> burst;
    // The camera's shake; empty: the gameplay camera's own, when it has one.
    platform::Ref<platform::CameraShake> shake;
    float slowMotionTime = 0.12f;   // seconds of real time
    float slowMotionScale = 0.25f;
    std::shared_ptr<platform::AudioClip> sound;

    void OnEnable() override;
    void Hit();
    void Update() override;
    bool hit() const { return hit_; }

private:
    platform::Vector3 AwayFromCharacter() const;
    void ShakeCamera();
    void Throw(platform::Rigidbody& body, const platform::Vector3& away);
    platform::Sequence SlowMotion();

    bool hit_ = false;
    float swingTime_ = -1.0f;
    platform::Quaternion rest_;
};

}  // namespace game
