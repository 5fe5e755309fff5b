/*
 * Starts both effect lists dark; MetaManager lights particles on a goal.
 */
#include "meta/MetaLevel.h"

#include "meta/ShowList.h"

namespace game {

void MetaLevel::Start() {
    ShowAll(particles, false);
    ShowAll(loseParticles, false);
}

}  // namespace game
