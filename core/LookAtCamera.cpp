/*
 * Aims at the camera's x and z but at the object's own height, so the object turns without
 * tilting.
 */
#include "core/LookAtCamera.h"

#include "platform/scene/Transform.h"

namespace game {

void LookAtCamera::Update() {
    if (!targetCamera) targetCamera = platform::Camera::main();
    if (!targetCamera) return;
    const platform::Vector3 camera = targetCamera->transform().position();
    transform().LookAt(platform::Vector3(camera.x, transform().position().y, camera.z), platform::Vector3::up);
}

}  // namespace game
