/*
 * Moves a needle angle at constant speed between two limits, grades it by its distance from the
 * centre and freezes it on a press. OnEnable restarts the swing from the centre, Update moves and
 * regrades it, and the handler wired in Start ends it through Stop.
 */
#include "meta/SpeedoMeter.h"

#include "platform/core/Time.h"

#include <cmath>

namespace game {

float SpeedoMeter::PercentageAt(float angle, float maxAngle) {
    if (maxAngle <= 0.0f) return 0.0f;
    // With a maximum of 90, an angle of -18 gives 72 * 100 / 90 = 80, which grades as Good.
    return (maxAngle - std::fabs(angle)) * 100.0f / maxAngle;
}

SpeedoMeter::SpeedoMeterStatus SpeedoMeter::StatusAt(float angle, float maxAngle) {
    const float p = PercentageAt(angle, maxAngle);
    if (p >= kGoodPercent) return SpeedoMeterStatus::Good;
    if (p >= kAveragePercent) return SpeedoMeterStatus::Average;
    return SpeedoMeterStatus::Bad;
}

void SpeedoMeter::OnEnable() {
    stopNeedle = false;
    currVal = 0.0f;
    PlaceNeedle();
}

void SpeedoMeter::Start() {
    button_ = btnOverlay ? btnOverlay.get() : GetComponent<platform::Button>();
    if (!button_) return;
    platform::Ref<SpeedoMeter> self = this;
    button_->onClick.AddListener([self] {
        if (self) self->Stop();
    });
}

// The first press stops the needle; the button forgets its handlers, so a second does nothing.
void SpeedoMeter::Stop() {
    if (button_) button_->onClick.RemoveAllListeners();
    stopNeedle = true;
    onStop.Invoke();
    // The delayed call finds its method by this string, so renaming ActiveMe means changing both.
    Invoke("ActiveMe", kAdCallerDelay);
}

void SpeedoMeter::Update() {
    if (stopNeedle) return;
    currVal += (moveRight ? -moveSpeed : moveSpeed) * platform::Time::deltaTime;
    PlaceNeedle();
    // At either end the needle turns back.
    if (currVal <= -needleLeftSideAngle) moveRight = false;
    // The direction is set by side, not flipped, so an overshoot lasting several frames cannot
    // make the needle jitter at its limit.
    if (currVal >= needleLeftSideAngle) moveRight = true;
    status = GetStatus();
}

void SpeedoMeter::PlaceNeedle() {
    if (needle) needle->SetLocalEulerAngles(platform::Vector3(0.0f, 0.0f, currVal));
}

void SpeedoMeter::ActiveMe() {
    if (adCaller) adCaller->SetActive(true);
}

}  // namespace game
