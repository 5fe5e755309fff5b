#pragma once
// The simple golf drag: while the finger is held, `ball` stands off its start place by
// the finger's travel since it touched (sideways → x, up the screen → z), scaled by
// `dragSpeed` and the frame time and kept within `maxDragDistance` of the start.
#include "platform/math/Vector3.h"
#include "platform/scene/MonoBehaviour.h"

namespace game {

class GolfDrag : public platform::MonoBehaviour {
public:
    platform::Ref<platform::Transform> ball;
    float dragSpeed = 5.0f;
    float maxDragDistance = 2.0f;

    void Start() override;
    void Update() override;

private:
    platform::Vector3 start_;
    platform::Vector3 touchedAt_;
};

}  // namespace game
