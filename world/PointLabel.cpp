/*
 * Projects a world spot to the screen in LateUpdate and moves its label there, or hides it.
 */
#include "world/PointLabel.h"

#include "platform/camera/Camera.h"
#include "platform/scene/GameObject.h"

namespace game {

void PointLabel::LateUpdate() {
    const platform::Camera* camera = platform::Camera::main();
    // With no main camera the label keeps the place and visibility it had last.
    if (!anchor || !label || !camera) return;
    const platform::Vector3 at = anchor->position();
    const platform::Vector3 screen = camera->WorldToScreenPoint(at);
    const bool seen =
        screen.z > 0.0f && platform::Vector3::Distance(camera->transform().position(), at) <= maxDistance;
    label->gameObject().SetActive(seen);
    if (seen) label->SetPosition(platform::Vector3(screen.x, screen.y, 0.0f));
}

}  // namespace game
