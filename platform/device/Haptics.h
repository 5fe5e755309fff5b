#pragma once
#include <string_view>

namespace platform {

// The vibration service's standard patterns, a plain vibration and the device's
// own default vibration.
enum class HapticPattern {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    Vibrate,
    DeviceDefault,
};

// "selection", "success", "warning", "failure", "lightImpact", "mediumImpact",
// "heavyImpact", "vibrate", "default": the names the run log uses.
std::string_view HapticPatternName(HapticPattern pattern);

// Plays vibration and haptic patterns on the device.
class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Play(HapticPattern pattern) = 0;
};

}  // namespace platform
