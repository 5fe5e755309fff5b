#pragma once
// A run with actions: the character runs off when start is pressed
// (`IKControll.StartGameRegularly`).
#include "core/LevelKindHandler.h"

namespace game {

class RegularRunKind : public LevelKindHandler {
public:
    bool Plays(const LevelManager& level) const override;
    std::string Kind(const LevelManager&) const override { return "normal"; }
    void OnStart(IKControll& game) const override;
};

}  // namespace game
