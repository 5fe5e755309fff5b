#pragma once
// A ball-sport level played in the main scene (`LevelManager.isMetaGame`): start sets
// the first task and puts the character into its meta-game pose ("IsMetaGame",
// "StartMeta", the level's `MetaAnimIndex`), with the level's prop when it has one, and
// starts the clips of a scripted obstacle on the first enter trigger.
#include "core/LevelKindHandler.h"

namespace game {

class BallSportKind : public LevelKindHandler {
public:
    bool Plays(const LevelManager& level) const override;
    std::string Kind(const LevelManager& level) const override { return "meta:" + GameName(level); }
    void OnStart(IKControll& game) const override;
};

}  // namespace game
