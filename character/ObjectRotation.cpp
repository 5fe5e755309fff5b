/*
 * Adds this frame's pointer motion to the angles stored in Start, not to last frame's result, so
 * the tilt cannot build up.
 */
#include "character/ObjectRotation.h"

#include "platform/input/Input.h"
#include "platform/math/Mathf.h"

namespace game {

using platform::Mathf;

void ObjectRotation::Start() { originalRotation = transform().eulerAngles(); }

void ObjectRotation::Update() {
    const platform::Vector3& o = originalRotation;
    const float x = o.x - platform::Input::GetAxis("Mouse Y") * rotationSpeed;
    // At speed 5 an axis value of 3 turns 15 degrees; 20 would give 100, clamped to 90.
    const float y = o.y + platform::Input::GetAxis("Mouse X") * rotationSpeed;
    transform().SetEulerAngles(platform::Vector3(Mathf::Clamp(x, o.x - rotationClamp.x, o.x + rotationClamp.x),
                                                 Mathf::Clamp(y, o.y - rotationClamp.y, o.y + rotationClamp.y), o.z));
}

}  // namespace game
