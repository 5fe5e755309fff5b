/*
 * Draws the mission panel from the stored mission index and launches the mission, directly or by
 * way of a rewarded video. Launching means storing the LoadMisson flag and then letting the HUD's
 * loading panel load its scene.
 */
#include "core/StepByStepProgress.h"

#include "shell/StoreKeys.h"
#include "core/UIObjectContainer.h"
#include "platform/core/Time.h"
#include "platform/device/ProgressStore.h"
#include "services/AdsManager.h"
#include "services/Data_Corvane.h"

namespace game {

using platform::ProgressStore;

const char* StepByStepProgress::HeadingOf(int mission) {
    static const char* const kHeadings[] = {"Temple Running", "Heavy Snow", "In Desert", "Stadium", "Ring Fight"};
    return mission >= 0 && mission < 5 ? kHeadings[mission] : nullptr;
}

void StepByStepProgress::Start() {
    playedLevel = keys::SpeicalLevelIndex.Get();
    // The mission on offer counts as achieved too: at index 2, milestones 0, 1 and 2 get the
    // achieved sprite.
    for (size_t i = 0; i < mileStone1Img.size(); ++i)
        if (mileStone1Img[i]) mileStone1Img[i]->sprite = int(i) <= playedLevel ? achieveSprite : notAchievedSprite;
    for (size_t i = 0; i < levelRender.size(); ++i)
        if (levelRender[i]) levelRender[i]->gameObject().SetActive(int(i) == playedLevel);
    if (const char* heading = HeadingOf(playedLevel); heading && headingText) headingText->text = heading;
    // Each mission is a fifth of the bar, so index 3 fills it to 0.6.
    if (fillImage) fillImage->SetFillAmount(float(playedLevel) * 0.2f);
}

void StepByStepProgress::OnPressingPlayLevelButton() {
    if (!AdsManager::Instance) {
        PlaySpeicalLevel();
        return;
    }
    // The reward code is stored before the video is requested, so it is already in place while the
    // video runs.
    Data_Corvane::WatchVideoIndex = int(RewardCode::SpecialMission);
    AdsManager::Instance->ShowRewarded("special_level");
}

void StepByStepProgress::PlaySpeicalLevel() {
    platform::Time::timeScale = 1.0f;
    // Stored before the loading panel is asked for the scene, since the flag is how the next load
    // learns that a mission was chosen.
    keys::LoadMisson.Set(1);
    gameObject().SetActive(false);
    if (UIObjectContainer* hud = UIObjectContainer::Instance()) hud->ActiveLoadingPanel(true);
}

}  // namespace game
