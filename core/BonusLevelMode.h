#pragma once
// The special-event / bonus level: meta level 14, entered by video from its panel. It
// keeps its own sky, shows the event gift on its win panel instead of a reward
// character, and its fail panel offers a skip.
#include "core/MetaLevelMode.h"

namespace game {

class BonusLevelMode : public MetaLevelMode {
public:
    bool Claims(const LevelChoice& choice) const override;
    std::string_view Kind() const override { return "bonus"; }
    std::shared_ptr<platform::Material> Sky(const IKControll& game, const Levels& record) const override;
    bool ShowsBonusGift() const override { return true; }
    bool OffersRewardCharacter() const override { return false; }
    bool OffersSkipOnFail() const override { return true; }
};

}  // namespace game
