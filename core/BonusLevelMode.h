#pragma once
// The special-event / bonus level: meta level 14, entered by video from its panel. It
// keeps its own sky, shows the event gift on its win panel instead of a reward
// character, and its fail panel offers a skip. The later bonus levels the bonus panel
// offers (meta levels 15 to 17, before the special level 18) play as other meta levels
// do; the built-in player names both "bonus".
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

class BonusRoundMode : public MetaLevelMode {
public:
    static bool IsBonusRound(int metaIndex);
    bool Claims(const LevelChoice& choice) const override { return IsBonusRound(choice.metaIndex); }
    std::string_view Kind() const override { return "bonus"; }
};

}  // namespace game
