#pragma once
// An idle animation for pick-ups, gift buttons and the tutorial hand: optional
// spin, scale pulse and sideways / up-and-down bobbing around the pose the object
// had when it was created.
#include "platform/math/Math.h"
#include "platform/scene/MonoBehaviour.h"

namespace game {

class PowerUpAnimation : public platform::MonoBehaviour {
public:
    enum class RotationType { SelfAxis = 0, WorldAxis = 1 };

    bool _animateRotation = false;
    platform::Vector3 rotationSpeedsInDegreePerSecond;
    RotationType rotationType = RotationType::SelfAxis;
    bool _animateScale = false;
    bool playUncaled = false;
    float scaleMin = 0.5f;
    float scaleMax = 1.0f;
    float scaleCycleDuration = 5.0f;
    bool _animateYOffset = false;
    float yOffsetAmplitude = 1.0f;
    float yOffsetCycleDuration = 5.0f;
    bool _animateXOffset = false;
    float xOffsetAmplitude = 1.0f;
    float xOffsetCycleDuration = 5.0f;
    platform::Vector3 _startLocalPosition;
    platform::Quaternion _startLocalRotation;
    platform::Vector3 _startLocalScale{1.0f, 1.0f, 1.0f};
    platform::Ref<platform::Transform> _transform;
    float yOff = 0.0f;
    float xOff = 0.0f;

    bool AnimateXOffset() const { return _animateXOffset; }
    void SetAnimateXOffset(bool on) { _animateXOffset = on; }
    bool AnimateyOffset() const { return _animateYOffset; }
    void SetAnimateyOffset(bool on) { _animateYOffset = on; }

    // Takes the current local pose as the one the animation moves around.
    void RememberStartPose();

    void Awake() override;
    void Update() override;

private:
    static float Wave(float amplitude, float cycle, double t);
};

}  // namespace game
