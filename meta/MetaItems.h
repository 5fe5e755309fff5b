#pragma once
// The character's held props of the stand-alone meta scene (the golf stick and the
// bowling ball), hidden on creation until the game shows the one it needs.
#include "shell/ComponentSingleton.h"

namespace game {

class MetaItems : public ComponentSingleton<MetaItems> {
public:
    platform::Ref<platform::GameObject> golfStick, bowlingBall;

    void Awake() override;
};

}  // namespace game
