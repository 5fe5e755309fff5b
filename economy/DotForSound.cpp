/*
 * Asks the fortune wheel for a tick on each collision, and finds its own image when pointSprite is
 * unset.
 */
#include "economy/DotForSound.h"

#include "economy/FortuneWheel.h"
#include "platform/scene/GameObject.h"

namespace game {

void DotForSound::Awake() {
    if (!pointSprite) pointSprite = gameObject().GetComponent<platform::Image>();
}

void DotForSound::OnCollisionEnter2D(platform::Collision2D&) {
    if (FortuneWheel* wheel = FortuneWheel::Instance()) wheel->PlayHitClip();
}

}  // namespace game
