/*
 * Hides both props after the base Awake has run.
 */
#include "meta/MetaItems.h"

#include "shell/Shown.h"

namespace game {

void MetaItems::Awake() {
    ComponentSingleton<MetaItems>::Awake();
    Show(golfStick, false);
    Show(bowlingBall, false);
}

}  // namespace game
