/*
 * Turns mouse movement into clamped local Euler angles while the button is held, and otherwise
 * eases back to the angles stored in Awake. Update chooses between the two; while shooting is off
 * it hides the jet and leaves the aim as it stands.
 */
#include "meta/WaterCannon.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "shell/Shown.h"

#include <cmath>

namespace game {

void WaterCannon::Awake() {
    ComponentSingleton<WaterCannon>::Awake();
    lastEularAngle = transform().localEulerAngles();
}

void WaterCannon::OnEnable() { transform().SetLocalEulerAngles(lastEularAngle); }

void WaterCannon::Start() { canShoot = false; }

void WaterCannon::Update() {
    if (!canShoot) {
        Show(waterLaser, false);
        return;
    }
    const bool held = platform::Input::GetMouseButton(0);
    Show(waterLaser, held);
    if (held)
        Aim(platform::Time::deltaTime);
    else
        Rest(platform::Time::deltaTime);
}

void WaterCannon::Aim(float dt) {
    const float h = platform::Input::GetAxis("Mouse X");
    const float v = platform::Input::GetAxis("Mouse Y");
    platform::Vector3 e = transform().localEulerAngles();
    e.y = ClampAngle(e.y + v * yMouseSpeed * dt, yClamp.min, yClamp.max);
    e.z = ClampAngle(e.z - h * xMoveSpeed * dt, xClamp.min, xClamp.max);
    transform().SetLocalEulerAngles(e);
}

void WaterCannon::Rest(float dt) {
    // Capped at 1 so a long frame stops at the rest angles: at speed 10, 0.02 s covers a fifth of
    // the way.
    const float k = platform::Mathf::Clamp01(xMoveSpeed * dt);
    transform().SetLocalEulerAngles(platform::Vector3::Lerp(transform().localEulerAngles(), lastEularAngle, k));
}

float WaterCannon::ClampAngle(float current, float min, float max) {
    // For -30 to 30, half is 30 and mid is 0: 50 is 20 over and becomes 30, while 350 lies 10 from
    // mid and passes unchanged.
    const float half = std::fabs(std::fmod(min - max + 180.0f, 360.0f) - 180.0f) / 2.0f;
    const float mid = min + half;
    const float delta = platform::Mathf::DeltaAngle(current, mid);
    const float over = std::fabs(delta) - half;
    if (over <= 0.0f) return current;
    return current + (delta > 0 ? over : -over);
}

}  // namespace game
