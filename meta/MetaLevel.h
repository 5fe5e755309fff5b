#pragma once
// The effect lists of a stand-alone meta level: `particles` shown on a goal and
// `loseParticles`, both hidden on the first frame.
#include "shell/ComponentSingleton.h"

#include <vector>

namespace game {

class MetaLevel : public ComponentSingleton<MetaLevel> {
public:
    std::vector<platform::Ref<platform::GameObject>> particles, loseParticles;

    void Start() override;
};

}  // namespace game
