/*
 * Runs UponTouch for the first entry from toucher's hierarchy; touched is set beforehand, so
 * callbacks cannot set it off again.
 */
#include "minigames/BallContact.h"

#include "platform/physics/Collider.h"

namespace game {

void BallContact::OnTriggerEnter(platform::Collider& other) {
    if (touched || !toucher || !other.transform().IsChildOf(toucher->transform())) return;
    touched = true;
    UponTouch.Invoke();
}

}  // namespace game
