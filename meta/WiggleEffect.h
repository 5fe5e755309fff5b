#pragma once
// A shake on its own: every frame, after all updates, its object is pushed by the
// shake generator's offset in world x and y, one new shake starting each frame.
#include "meta/Wiggle.h"
#include "platform/scene/MonoBehaviour.h"

namespace game {

class WiggleEffect : public platform::MonoBehaviour {
public:
    Wiggle wiggle;

    void LateUpdate() override;

    // The three shake steps on a transform: advance, start one, push by the offset.
    static void Shake(Wiggle& wiggle, platform::Transform& t, float dt);
};

}  // namespace game
