#pragma once
// The holder of a ball game played as a level object of the main scene: which game
// the level object holds. It registers itself as the instance whenever it is enabled
// (so the level loaded last is the one asked), and the ball camera's cut-scenes read
// it.
#include "shell/ComponentSingleton.h"

namespace game {

class MetaLevelHolder : public ComponentSingleton<MetaLevelHolder> {
public:
    enum class MetaHolderName { Golf = 0, FireBrigade = 1 };

    MetaHolderName currMeta = MetaHolderName::Golf;

    void OnEnable() override;
};

}  // namespace game
