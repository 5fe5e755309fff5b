#pragma once
// The vibration service: named haptic patterns for gameplay, all silent while the
// player has switched vibration off ("VibrationState" = 0).
#include "platform/core/RunLocal.h"
#include "platform/device/Haptics.h"
#include "platform/scene/MonoBehaviour.h"

namespace game {

class VibrationsManager : public platform::MonoBehaviour {
public:
    static inline platform::RunLocal<platform::Ref<VibrationsManager>> instance;
    // Vibration on; read from the store on creation, then set by the settings toggle.
    static inline platform::RunLocal<bool> useVibrations{true};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void TriggerDefault();
    void TriggerVibrate();
    void TriggerSelection();
    void TriggerSuccess();
    void TriggerWarning();
    void TriggerFailure();
    void TriggerLightImpact();
    void TriggerMediumImpact();
    void TriggerHeavyImpact();

private:
    void Trigger(platform::HapticPattern pattern);
    // The haptics service is held while the component is enabled (opened again when
    // re-enabled, so a hidden and shown service keeps working).
    bool hapticsOpen_ = false;
};

}  // namespace game
