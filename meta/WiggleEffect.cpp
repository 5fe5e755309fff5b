/*
 * Adds the generator's summed offset to a transform's current position, so pushes accumulate
 * across frames unless something else places the object again.
 */
#include "meta/WiggleEffect.h"

#include "platform/core/Time.h"

namespace game {

void WiggleEffect::Shake(Wiggle& wiggle, platform::Transform& t, float dt) {
    wiggle.Update(dt);
    wiggle.RandomWiggle();
    const platform::Vector2 push = wiggle.GetValue();
    const platform::Vector3 at = t.position();
    t.SetPosition(platform::Vector3(at.x + push.x, at.y + push.y, at.z));
}

void WiggleEffect::LateUpdate() { Shake(wiggle, transform(), platform::Time::deltaTime); }

}  // namespace game
