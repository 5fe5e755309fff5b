#pragma once
#include "platform/device/Haptics.h"

namespace platform {

// A desktop has no vibration motor: every pattern becomes a run-log record
// (kind "vibration", field "pattern").
class SimulatedHaptics : public Haptics {
public:
    void Play(HapticPattern pattern) override;
};

}  // namespace platform
