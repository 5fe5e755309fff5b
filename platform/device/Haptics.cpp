/*
 * Maps each haptic pattern to its run-log name.
 */
#include "platform/device/Haptics.h"

namespace platform {

std::string_view HapticPatternName(HapticPattern pattern) {
    // With no default case, compilers can warn when a new enumerator lacks a name.
    switch (pattern) {
        case HapticPattern::Selection: return "selection";
        case HapticPattern::Success: return "success";
        case HapticPattern::Warning: return "warning";
        case HapticPattern::Failure: return "failure";
        case HapticPattern::LightImpact: return "lightImpact";
        case HapticPattern::MediumImpact: return "mediumImpact";
        case HapticPattern::HeavyImpact: return "heavyImpact";
        case HapticPattern::Vibrate: return "vibrate";
        case HapticPattern::DeviceDefault: return "default";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "unknown";
}

}  // namespace platform
