#include "meta/TrailSystem.h"

#include <limits>

namespace game {

// The trail keeps no points of its own: only the two written each frame.
void TrailSystem::Start() {
    if (!trailRenderer) return;
    trailRenderer->time = std::numeric_limits<float>::infinity();
    trailRenderer->emitting = false;
    trailRenderer->Clear();
}

void TrailSystem::Update() {
    if (!trailRenderer || !pointA || !pointB) return;
    trailRenderer->Clear();
    trailRenderer->AddPosition(pointA->position());
    trailRenderer->AddPosition(pointB->position());
}

}  // namespace game
