/*
 * Filters entering colliders by tag and hands the match to the ball instance; without an instance
 * the hand-ball is still hidden.
 */
#include "meta/ThrowTrigger.h"

#include "meta/BallPhysics.h"
#include "platform/physics/Collider.h"

namespace game {

void ThrowTrigger::OnTriggerEnter(platform::Collider& other) {
    platform::GameObject& handBall = other.gameObject();
    if (!handBall.CompareTag("HandBall")) return;
    handBall.SetActive(false);
    if (BallPhysics* ball = BallPhysics::Instance()) ball->CollideWithObject(&handBall, &handBall.transform());
}

}  // namespace game
