#pragma once
// The shot meter: a needle swings between ±`needleLeftSideAngle` degrees; the closer
// to the centre it stands, the better the grade (Good from 77 %, Average from 33 %,
// else Bad). The player's press on its button stops it once, for good, invokes
// `onStop`, and 4.2 seconds later shows the interstitial caller `adCaller`.
#include "platform/scene/CallbackList.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "shell/ComponentSingleton.h"

namespace game {

class SpeedoMeter : public ComponentSingleton<SpeedoMeter> {
public:
    enum class SpeedoMeterStatus { Good = 0, Average = 1, Bad = 2 };

    static constexpr float kGoodPercent = 77.0f;
    static constexpr float kAveragePercent = 33.0f;
    static constexpr float kAdCallerDelay = 4.2f;

    platform::Ref<platform::RectTransform> needle;
    float needleLeftSideAngle = 90.0f;
    float moveSpeed = 2.0f;
    float currVal = 0.0f;
    bool moveRight = false;
    bool stopNeedle = false;
    SpeedoMeterStatus status = SpeedoMeterStatus::Good;
    platform::CallbackList onStop;
    platform::Ref<platform::Button> btnOverlay;
    platform::Ref<platform::GameObject> adCaller;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    SpeedoMeterStatus GetStatus() const { return StatusAt(currVal, needleLeftSideAngle); }
    float GetPercentage() const { return PercentageAt(currVal, needleLeftSideAngle); }
    void ActiveMe();

    // 100 at the centre, 0 at either end (0 for a dial without angle).
    static float PercentageAt(float angle, float maxAngle);
    static SpeedoMeterStatus StatusAt(float angle, float maxAngle);

private:
    void Stop();
    void PlaceNeedle();

    platform::Ref<platform::Button> button_;
};

}  // namespace game
