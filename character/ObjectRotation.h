#pragma once
// Leans its object while the pointer moves: the pointer's motion this frame
// ("Mouse X" / "Mouse Y") tilts it from its first angles, within a clamp, so it
// returns to them as soon as the pointer stops.
#include "platform/math/Vector3.h"
#include "platform/scene/MonoBehaviour.h"

namespace game {

class ObjectRotation : public platform::MonoBehaviour {
public:
    float rotationSpeed = 5.0f;
    platform::Vector3 rotationClamp{0.0f, 90.0f, 45.0f};  // degrees either side of the first angles
    platform::Vector3 originalRotation;

    void Start() override;
    void Update() override;
};

}  // namespace game
