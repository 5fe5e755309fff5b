#pragma once
// Turns its object with the pointer, within a range about its first rotation: in
// relative mode the pointer's motion this frame ("Mouse X" / "Mouse Y") pushes the
// aim, in absolute mode the pointer's place on the screen sets it; the object eases
// to the aim with critically damped smoothing.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/MonoBehaviour.h"

namespace game {

class MouseRotator : public platform::MonoBehaviour {
public:
    platform::Vector2 rotationRange{70.0f, 70.0f};  // degrees: x about the side axis, y about the up axis
    float rotationSpeed = 10.0f;
    float dampingTime = 0.2f;
    bool autoZeroVerticalOnMobile = true;  // designer data, not read
    bool autoZeroHorizontalOnMobile = false;  // designer data, not read
    bool relative = true;

    platform::Vector3 m_TargetAngles;
    platform::Vector3 m_FollowAngles;
    platform::Vector3 m_FollowVelocity;
    platform::Quaternion m_OriginalRotation;

    void Start() override;
    void Update() override;

private:
    void AimByMotion();
    void AimByPlace();
};

}  // namespace game
