#pragma once
// Spins its object about its own axes and bobs it up and down. Both are added to
// whatever else moves the object (a falling physics piece keeps falling).
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace platform {

class SpinAndBob : public Behaviour {
public:
    Vector3 spinSpeed{0.0f, 90.0f, 0.0f};  // degrees per second about the local axes
    float bobHeight = 0.1f;                // half the bob's travel, world units
    float bobSpeed = 1.0f;                 // bobs per second

    void OnEnable() override { time_ = 0.0f; }
    void Update() override;

private:
    float time_ = 0.0f;
};

}  // namespace platform
