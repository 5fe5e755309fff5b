/*
 * Matches meta level indexes to the two bonus modes and takes the event level's sky from its
 * record.
 */
#include "core/BonusLevelMode.h"

#include "core/IKControll.h"
#include "shell/StoreKeys.h"

namespace game {

bool BonusLevelMode::Claims(const LevelChoice& c) const { return c.metaIndex == IKControll::kSpecialEventLevel; }

bool BonusRoundMode::IsBonusRound(int m) {
    // Both bounds are exclusive, so the event level stays with BonusLevelMode.
    return m > IKControll::kSpecialEventLevel && m < keys::MetaLevelSpecial;
}

std::shared_ptr<platform::Material> BonusLevelMode::Sky(const IKControll&, const Levels& record) const {
    return record.sky;
}

}  // namespace game
