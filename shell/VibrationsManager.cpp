/*
 * Passes named haptic requests to the device, provided two switches are on: the player's setting,
 * shared through a static, and a per-component flag that follows enabling and disabling. The
 * public triggers each pick a pattern and go through one private gate.
 */
#include "shell/VibrationsManager.h"

#include "shell/StoreKeys.h"
#include "platform/device/Device.h"
#include "platform/device/ProgressStore.h"

namespace game {

using platform::HapticPattern;

void VibrationsManager::Awake() {
    instance = this;
    // Just a stored 1 means on; other values count as off.
    useVibrations = keys::VibrationState.Get() == 1;
}

void VibrationsManager::OnEnable() { hapticsOpen_ = true; }

void VibrationsManager::OnDisable() { hapticsOpen_ = false; }

void VibrationsManager::Trigger(HapticPattern pattern) {
    // A refused request is dropped, not kept for later.
    if (!useVibrations || !hapticsOpen_) return;
    platform::Device::haptics().Play(pattern);
}

void VibrationsManager::TriggerDefault() { Trigger(HapticPattern::DeviceDefault); }
void VibrationsManager::TriggerVibrate() { Trigger(HapticPattern::Vibrate); }
void VibrationsManager::TriggerSelection() { Trigger(HapticPattern::Selection); }
void VibrationsManager::TriggerSuccess() { Trigger(HapticPattern::Success); }
void VibrationsManager::TriggerWarning() { Trigger(HapticPattern::Warning); }
void VibrationsManager::TriggerFailure() { Trigger(HapticPattern::Failure); }
void VibrationsManager::TriggerLightImpact() { Trigger(HapticPattern::LightImpact); }
void VibrationsManager::TriggerMediumImpact() { Trigger(HapticPattern::MediumImpact); }
void VibrationsManager::TriggerHeavyImpact() { Trigger(HapticPattern::HeavyImpact); }

}  // namespace game
