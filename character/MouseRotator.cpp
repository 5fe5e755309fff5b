/*
 * Turns an object with the mouse within a limited range around its starting rotation. Each frame
 * one of two methods sets the target angles, from mouse motion or from the pointer's place on the
 * screen, and the followed angles ease toward them.
 */
#include "character/MouseRotator.h"

#include "platform/camera/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"

namespace game {

using platform::Mathf;

void MouseRotator::Start() { m_OriginalRotation = transform().localRotation(); }

void MouseRotator::Update() {
    if (relative)
        AimByMotion();
    else
        AimByPlace();
    m_FollowAngles = platform::Vector3::SmoothDamp(m_FollowAngles, m_TargetAngles, m_FollowVelocity, dampingTime,
                                                   Mathf::Infinity, platform::Time::deltaTime);
    // Built from the starting rotation each frame, so turns do not add up.
    transform().SetLocalRotation(m_OriginalRotation *
                                 platform::Quaternion::Euler(-m_FollowAngles.x, m_FollowAngles.y, 0.0f));
}

void MouseRotator::AimByMotion() {
    const float halfY = rotationRange.y / 2, halfX = rotationRange.x / 2;
    // Motion accumulates, and the clamp keeps it within half the range each way: a range of 70
    // allows -35 to 35.
    m_TargetAngles.y =
        Mathf::Clamp(m_TargetAngles.y + platform::Input::GetAxis("Mouse X") * rotationSpeed, -halfY, halfY);
    m_TargetAngles.x =
        Mathf::Clamp(m_TargetAngles.x + platform::Input::GetAxis("Mouse Y") * rotationSpeed, -halfX, halfX);
}

void MouseRotator::AimByPlace() {
    const platform::Vector3 pointer = platform::Input::mousePosition();
    const float across = Mathf::Clamp01(pointer.x / float(static_cast<int>(platform::Screen::width)));
    const float up = Mathf::Clamp01(pointer.y / float(static_cast<int>(platform::Screen::height)));
    // With a range of 80, a pointer a quarter of the way across gives -40 + 20 = -20; the middle
    // gives 0.
    m_TargetAngles.y = -rotationRange.y / 2 + rotationRange.y * across;
    m_TargetAngles.x = -rotationRange.x / 2 + rotationRange.x * up;
}

}  // namespace game
