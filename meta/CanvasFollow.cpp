#include "meta/CanvasFollow.h"

#include "platform/camera/Camera.h"

namespace game {

void CanvasFollow::LateUpdate() {
    if (!ballTransform) return;
    transform().SetPosition(ballTransform->position() + offset);
    if (const platform::Camera* camera = platform::Camera::main()) {
        // Facing the camera: the label's forward points away from it, so its text reads.
        const platform::Vector3 away = transform().position() * 2.0f - camera->transform().position();
        transform().LookAt(away);
    }
}

}  // namespace game
