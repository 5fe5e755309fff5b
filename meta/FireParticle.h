#pragma once
// Marks one fire of the burning building (an object tagged "Fire" with a collider):
// the water counts fires by this component. `pos` says which side of the building it
// burns on (designer data).
#include "platform/scene/MonoBehaviour.h"

namespace game {

class FireParticle : public platform::MonoBehaviour {
public:
    enum class ParticlePos { Front = 0, Back = 1, Right = 2, Left = 3 };

    ParticlePos pos = ParticlePos::Front;
};

}  // namespace game
