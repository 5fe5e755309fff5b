/*
 * Chooses a bonus level from the stored level number, fills the panel with it, and starts it by
 * writing store keys and reloading the active scene.
 */
#include "core/BonusPanelScript.h"

#include "shell/StoreKeys.h"
#include "platform/core/Log.h"
#include "platform/device/ProgressStore.h"
#include "platform/scene/SceneManager.h"
#include "services/AdsManager.h"
#include "services/Data_Corvane.h"

#include <fmt/format.h>

namespace game {

using platform::ProgressStore;

void BonusPanelScript::OnEnable() {
    const int level = keys::Level.Get();
    platform::Log::Dev(fmt::format("level num {}", level));
    // Integer division: level 2 gives 0 and hides the panel, levels 3 to 6 give offer 1 (index 0),
    // level 7 gives offer 2.
    const int offer = (level + 1) / 4;
    UiNum = offer - 1;
    // Before the fourth level there is no bonus level to offer (nothing to show).
    if (offer < 1 || dateForLevels.size() < size_t(offer)) {
        gameObject().SetActive(false);
        return;
    }
    const LevelDateForRender& entry = dateForLevels[size_t(UiNum)];
    if (levelImage) levelImage->sprite = entry.levelSprite;
    if (HeadingText) HeadingText->text = entry.levelHeading;
}

void BonusPanelScript::WatchADToPlayBonusLevel() {
    if (!AdsManager::Instance) {
        PlayBonusLevel();
        return;
    }
    // With ads present this only records the reward and requests the video; the level is not
    // started here.
    Data_Corvane::WatchVideoIndex = int(RewardCode::BonusLevel);
    AdsManager::Instance->ShowRewarded("bonus_level_" + std::to_string(UiNum));
}

void BonusPanelScript::PlayBonusLevel() {
    // Both keys are written before the reload, so they are in place when the scene starts again.
    keys::BonusLevel.Set(1);
    keys::MetaLevel.Set(UiNum + keys::MetaLevelFirstBonus);
    Invoke("PlaySpecialLevelNow", kSceneReloadDelay);
}

void BonusPanelScript::PlaySpecialLevelNow() {
    platform::SceneManager::LoadScene(platform::SceneManager::GetActiveScene().buildIndex());
}

}  // namespace game
