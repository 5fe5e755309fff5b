/*
 * Swings the arrow's yaw toward one limit at a time; `shouldStop` gates each frame's step, so the
 * arrow rests from Start until OnStart clears the flag.
 */
#include "meta/BowlingArrow.h"

#include "meta/UIManager.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "shell/Shown.h"

#include <cmath>

namespace game {

void BowlingArrow::Start() { shouldStop = true; }

void BowlingArrow::Update() {
    if (!shouldStop) Swing(platform::Time::deltaTime);
}

void BowlingArrow::OnStart() {
    DoStartSetup();
    if (UIManager* ui = UIManager::Instance()) Show(ui->bowlingUi.bowlingPanel, true);
}

void BowlingArrow::DoStartSetup() {
    if (target) targetXPos = target->position().x;
    shouldStop = false;
    targetRotation = min;
}

void BowlingArrow::Swing(float dt) {
    targetRotation = moveRight ? max : min;
    platform::Vector3 e = transform().localEulerAngles();
    e.y = platform::Mathf::MoveTowardsAngle(e.y, targetRotation, smoothSpeed * dt);
    transform().SetLocalEulerAngles(e);
    // DeltaAngle measures across the wrap, so a yaw of 340 counts as having reached -20; comparing
    // the raw numbers would never turn the swing there.
    if (std::fabs(platform::Mathf::DeltaAngle(e.y, targetRotation)) <= kTurnAround) moveRight = !moveRight;
}

}  // namespace game
