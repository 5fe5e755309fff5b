#pragma once

namespace platform {

class TypeRegistry;

// Registers the device module's components (the daily-reward calendar and its days).
void RegisterDeviceTypes(TypeRegistry& registry);

}  // namespace platform
