#pragma once
// Registers the camera component for scene data.
namespace platform {

class TypeRegistry;

void RegisterCameraTypes(TypeRegistry& registry);

}  // namespace platform
