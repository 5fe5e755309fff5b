#pragma once
// The fire brigade's water cannon. While it may shoot (`canShoot`, set by the level's
// start) the water jet shows exactly while the finger is held, and the finger's motion
// aims the cannon: vertical motion turns its yaw, horizontal motion its roll, each kept
// within its arc (`yClamp`, `xClamp`). With the finger lifted the cannon drifts back to
// its rest angles.
#include "platform/math/Vector3.h"
#include "shell/ComponentSingleton.h"

namespace game {

class WaterCannon : public ComponentSingleton<WaterCannon> {
public:
    struct ClampVal {
        float min = -180.0f;
        float max = 180.0f;
    };

    float xMoveSpeed = 10.0f;
    float yMouseSpeed = 30.0f;
    ClampVal xClamp, yClamp;
    platform::Ref<platform::GameObject> waterLaser;
    bool canShoot = false;
    platform::Vector3 lastEularAngle;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    // The angle kept on the arc from min to max (degrees): an angle outside it is
    // turned the shorter way onto the nearer limit.
    static float ClampAngle(float current, float min, float max);

private:
    void Aim(float dt);
    void Rest(float dt);
};

}  // namespace game
