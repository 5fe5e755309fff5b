#include "core/ShouldBeEnabled.h"

#include "shell/StoreKeys.h"
#include "platform/device/ProgressStore.h"

namespace game {

void ShouldBeEnabled::OnEnable() {
    using platform::ProgressStore;
    const bool specialLevel = ProgressStore::GetInt(keys::LoadMisson) == 1 ||
                              ProgressStore::GetInt(keys::MetaLevel, keys::MetaLevelDefaultMiniGames) ==
                                  keys::MetaLevelSpecial;
    gameObject().SetActive(specialLevel ? IamSpeicalLevel : !IamSpeicalLevel);
}

}  // namespace game
