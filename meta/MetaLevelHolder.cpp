#include "meta/MetaLevelHolder.h"

namespace game {

void MetaLevelHolder::OnEnable() { _instance = this; }

}  // namespace game
