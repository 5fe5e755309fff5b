/*
 * Gathers the character and the first end trigger on enable, and nothing here refreshes them until
 * the next enable. Each late frame boxes the live targets, eases the view to the box's centre plus
 * offSet, and fits the field of view to the box's width.
 */
#include "character/MultiTargetCamera.h"

#include "character/LevelContext.h"
#include "character/LimbControl.h"
#include "platform/core/Time.h"

namespace game {

using platform::Mathf;
using platform::Vector3;

void MultiTargetCamera::OnEnable() {
    targets.clear();
    if (LimbControl* control = LevelController(); control && control->playerTransform)
        targets.push_back(control->playerTransform);
    if (platform::GameObject* opponent = FirstEndTrigger()) targets.push_back(&opponent->transform());
}

void MultiTargetCamera::OnDisable() { targets.clear(); }

void MultiTargetCamera::LateUpdate() {
    platform::Bounds bounds;
    if (targets.empty() || !FramedBounds(bounds)) return;
    Move(bounds);
    Zoom(bounds);
}

bool MultiTargetCamera::FramedBounds(platform::Bounds& bounds) const {
    bool any = false;
    for (const auto& t : targets) {
        if (!t) continue;
        // The first live target starts the box at zero size; growing a default box could take in a
        // point where no target stands.
        if (!any)
            bounds = platform::Bounds(t->position(), Vector3::zero);
        else
            bounds.Encapsulate(t->position());
        any = true;
    }
    return any;
}

void MultiTargetCamera::Move(const platform::Bounds& bounds) {
    const Vector3 goal = bounds.center + offSet;
    transform().SetPosition(Vector3::SmoothDamp(transform().position(), goal, velocity, smoothTime, Mathf::Infinity,
                                                platform::Time::deltaTime));
}

void MultiTargetCamera::Zoom(const platform::Bounds& bounds) {
    if (!camera) return;
    // With the defaults, a width of 0.01 gives 60 + 20 * 0.5 = 70 degrees, and 0.02 or more gives
    // 80.
    const float zoom = minZoom + (maxZoom - minZoom) * Mathf::Clamp01(bounds.size().x * zoomLimiter);
    camera->fieldOfView += (zoom - camera->fieldOfView) * Mathf::Clamp01(platform::Time::deltaTime);
}

}  // namespace game
