#pragma once
// Shakes its object (usually a camera) for a moment: a noisy offset of its local
// position that fades out. Enabling the component starts a shake, so disabling
// and enabling it again restarts the shake. The offset is added on top of any
// other motion and taken away again at the end.
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace platform {

class CameraShake : public Behaviour {
public:
    float duration = 0.5f;    // seconds of game time
    float strength = 0.2f;    // largest offset per axis, in world units
    float frequency = 20.0f;  // how fast the offset wanders, changes per second

    // Starts a shake now (a running one starts over).
    void Shake();
    bool isShaking() const { return shaking_; }

    void OnEnable() override { Shake(); }
    void OnDisable() override { Settle(); }
    void LateUpdate() override;

private:
    void Settle();

    bool shaking_ = false;
    float elapsed_ = 0.0f;
    float seed_ = 0.0f;
    Vector3 offset_;
};

}  // namespace platform
