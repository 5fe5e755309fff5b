/*
 * Tells the type registry the names of the camera's clear flags and of its public fields, so they
 * can be reached by name.
 */
#include "platform/camera/CameraModule.h"

#include "platform/camera/Camera.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {

void RegisterCameraTypes(TypeRegistry& registry) {
    registry.Enum<CameraClearFlags>("CameraClearFlags",
                                    {{"Skybox", 1}, {"SolidColor", 2}, {"Depth", 3}, {"Nothing", 4}});
    registry.Type<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace platform
