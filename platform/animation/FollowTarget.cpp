/*
 * Places the object at the target's position plus offset, or part of the way there when smoothing,
 * with velocity_ carrying SmoothDamp's speed between frames.
 */
#include "platform/animation/FollowTarget.h"

#include "platform/core/Time.h"

namespace platform {

void FollowTarget::LateUpdate() {
    Transform* t = target.get();
    if (!t) return;
    Vector3 goal = t->position() + offset;
    if (smoothTime > 0.0f)
        goal =
            Vector3::SmoothDamp(transform().position(), goal, velocity_, smoothTime, Mathf::Infinity, Time::deltaTime);
    transform().SetPosition(goal);
    if (followRotation) transform().SetRotation(t->rotation());
}

}  // namespace platform
