/*
 * Compares the stored mission and meta-level keys with one flag on each enable and sets its own
 * object's active state from the result.
 */
#include "core/ShouldBeEnabled.h"

#include "shell/StoreKeys.h"
#include "platform/device/ProgressStore.h"

namespace game {

void ShouldBeEnabled::OnEnable() {
    using platform::ProgressStore;
    const bool specialLevel = keys::LoadMisson.Get() == 1 ||
                              keys::MetaLevel.GetOr(keys::MetaLevelDefaultMiniGames) ==
                                  keys::MetaLevelSpecial;
    gameObject().SetActive(specialLevel ? IamSpeicalLevel : !IamSpeicalLevel);
}

}  // namespace game
