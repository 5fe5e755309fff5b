#pragma once
// The main menu's small handlers: the first-launch character choice (shown until
// "Player" is written for the first time), the click sounds with their vibration, and
// the ad buttons that reach the ad adapters directly.
#include "platform/audio/AudioClip.h"
#include "platform/core/RunLocal.h"
#include "platform/scene/MonoBehaviour.h"

#include <memory>

namespace game {

class MainMenuManager : public platform::MonoBehaviour {
public:
    static inline platform::RunLocal<platform::Ref<MainMenuManager>> instance;

    platform::Ref<platform::GameObject> character, newCharacter;
    platform::Ref<platform::GameObject> FirstCharaterSelectionPanal;

    void Awake() override;
    void Start() override;

    // The first-launch choice: characters 0 and 1 and the chosen one are unlocked, the
    // chosen one becomes "Player" and the level reloads with it (unless it is already in play).
    void SelectCharacter(int index);
    void ButtonClickSound();
    void ButtonClickCustomSound(std::shared_ptr<platform::AudioClip> clip);
    void ShowInter();
    void ShowRewarded();
    void RequestBanner();
    void ShowBannerAdmob();
    void HideBannerAdmob();
};

}  // namespace game
