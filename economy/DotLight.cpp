/*
 * Fills spRend from its own object when none was assigned.
 */
#include "economy/DotLight.h"

#include "platform/scene/GameObject.h"

namespace game {

void DotLight::Awake() {
    if (!spRend) spRend = gameObject().GetComponent<platform::Image>();
}

}  // namespace game
