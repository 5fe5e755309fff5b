/*
 * Places the ball each frame from its start place plus the finger's travel, so the offset does not
 * build up from frame to frame.
 */
#include "meta/GolfDrag.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"

namespace game {

void GolfDrag::Start() {
    if (ball) start_ = ball->position();
}

void GolfDrag::Update() {
    if (!ball) return;
    if (platform::Input::GetMouseButtonDown(0)) touchedAt_ = platform::Input::mousePosition();
    if (!platform::Input::GetMouseButton(0)) return;
    const platform::Vector3 moved = platform::Input::mousePosition() - touchedAt_;
    const float scale = platform::Time::deltaTime * dragSpeed;
    // With speed 5 and a 0.02 s frame, 10 pixels give 1 unit; 30 would give 3 and stop at 2.
    const float x = platform::Mathf::Clamp(moved.x * scale, -maxDragDistance, maxDragDistance);
    const float z = platform::Mathf::Clamp(moved.y * scale, -maxDragDistance, maxDragDistance);
    ball->SetPosition(platform::Vector3(start_.x + x, start_.y, start_.z + z));
}

}  // namespace game
