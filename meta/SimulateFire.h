#pragma once
// Flames that flicker: the object's scale breathes around its own by a noise over
// time. `SimulateSmoke` is its sibling for smoke puffs: the object drifts about its
// start place by a noise in x and z.
#include "platform/math/Vector3.h"
#include "platform/scene/MonoBehaviour.h"

namespace game {

class SimulateFire : public platform::MonoBehaviour {
public:
    float scaleSpeed = 1.0f;
    float scaleAmplitude = 0.1f;
    float scaleFrequency = 1.0f;
    platform::Vector3 initialScale;
    float time = 0.0f;

    void Start() override;
    void Update() override;
};

class SimulateSmoke : public platform::MonoBehaviour {
public:
    float speed = 1.0f;
    float amplitude = 1.0f;
    float frequency = 1.0f;
    platform::Vector3 initialPosition;
    float time = 0.0f;

    void Start() override;
    void Update() override;
};

}  // namespace game
