#pragma once
// Small helpers the designers place in levels beside the event volumes: a sound with
// a buzz, an animation event relayed to a callback list, the main camera kept looking
// at a point, an object that hides itself a while after it is shown, and one that
// removes itself after a while or soon after the level ends for the character.
#include "platform/audio/AudioClip.h"
#include "platform/camera/Camera.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/MonoBehaviour.h"

#include <memory>

namespace game {

class PlayMySound : public platform::MonoBehaviour {
public:
    std::shared_ptr<platform::AudioClip> mySound;
    void PlaySound();
};

class AnimTrigger : public platform::MonoBehaviour {
public:
    platform::CallbackList trigger;
    void Trigger();
};

class CameraLookAt : public platform::MonoBehaviour {
public:
    platform::Ref<platform::Transform> target;
    platform::Ref<platform::Camera> m_camera;
    void Awake() override;
    // After the gameplay camera moved this frame, so the look wins.
    void LateUpdate() override;
};

class DeactivateByTime : public platform::MonoBehaviour {
public:
    float DeactivateTime = 3.0f;
    void OnEnable() override;
    void OnDisable() override;
    void DeactivateThis();
};

class DestroyMe : public platform::MonoBehaviour {
public:
    float Time = 5.0f;
    bool destroyImediate = false;
    void Start() override;
    void Update() override;

private:
    bool endScheduled_ = false;
};

}  // namespace game
