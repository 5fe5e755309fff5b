/*
 * Plays a pattern by logging its name, keeping nothing between calls.
 */
#include "platform/device/SimulatedHaptics.h"

#include "platform/core/Log.h"

namespace platform {

void SimulatedHaptics::Play(HapticPattern pattern) {
    Log::Record("vibration", {{"pattern", HapticPatternName(pattern)}});
}

}  // namespace platform
