#pragma once
// A straight trail between two points (the bowling ball's streak): every frame the
// trail is exactly the segment from `pointA` to `pointB`.
#include "platform/render/TrailRenderer.h"
#include "platform/scene/MonoBehaviour.h"

namespace game {

class TrailSystem : public platform::MonoBehaviour {
public:
    platform::Ref<platform::Transform> pointA, pointB;
    platform::Ref<platform::TrailRenderer> trailRenderer;

    void Start() override;
    void Update() override;
};

}  // namespace game
