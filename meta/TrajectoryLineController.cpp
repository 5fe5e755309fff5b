/*
 * Copies two transforms' positions into a line's first two points each frame, once all three
 * references are set.
 */
#include "meta/TrajectoryLineController.h"

namespace game {

void TrajectoryLineController::Update() {
    if (!ballTransform || !targetTransform || !lineRenderer) return;
    const platform::Vector3 from = ballTransform->position();
    const platform::Vector3 to = targetTransform->position();
    if (lineRenderer->positionCount() < 2) lineRenderer->SetPositionCount(2);
    lineRenderer->SetPosition(0, from);
    lineRenderer->SetPosition(1, to);
    // Coinciding ends give no direction to look along, so the last rotation stays.
    if ((to - from).sqrMagnitude() > 0.0f)
        lineRenderer->transform().SetRotation(platform::Quaternion::LookRotation(to - from));
}

}  // namespace game
