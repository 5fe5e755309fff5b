#include "core/BonusLevelMode.h"

#include "core/IKControll.h"

namespace game {

bool BonusLevelMode::Claims(const LevelChoice& c) const { return c.metaIndex == IKControll::kSpecialEventLevel; }

std::shared_ptr<platform::Material> BonusLevelMode::Sky(const IKControll&, const Levels& record) const {
    return record.sky;
}

}  // namespace game
