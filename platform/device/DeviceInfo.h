#pragma once
#include <string>

namespace platform {

// What the game asks about the hardware: the system memory (the ads decide on
// low-memory devices by it) and the model text (some brands get fewer ad formats).
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    virtual int SystemMemoryMB() const = 0;
    virtual std::string Model() const = 0;
};

}  // namespace platform
