/*
 * Enabled cameras add themselves to one static list and leave it when disabled, and the
 * main-camera lookup searches that list in order. Projection values are gathered afresh on each
 * request from the transform, the fields and the screen, so a move or resize shows in the next
 * conversion.
 */
#include "platform/camera/Camera.h"

#include "platform/camera/Screen.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace platform {

namespace {
std::vector<Camera*>& Live() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::main() {
    for (Camera* c : Live())
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Live(); }

int Camera::pixelWidth() const { return Screen::width; }
int Camera::pixelHeight() const { return Screen::height; }

float Camera::aspect() const {
    if (aspect_) return *aspect_;
    // A 1080 by 1920 screen gives 0.5625; a height of zero gives 1 instead of a division by zero.
    return Screen::height > 0 ? float(Screen::width) / float(Screen::height) : 1.0f;
}

CameraProjection Camera::projection() const {
    CameraProjection p;
    p.position = transform().position();
    p.rotation = transform().rotation();
    p.fieldOfView = fieldOfView;
    p.aspect = aspect();
    p.nearClipPlane = nearClipPlane;
    p.farClipPlane = farClipPlane;
    p.pixelWidth = float(pixelWidth());
    p.pixelHeight = float(pixelHeight());
    return p;
}

void Camera::OnEnable() { Live().push_back(this); }

void Camera::OnDisable() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

}  // namespace platform
