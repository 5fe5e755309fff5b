/*
 * Gives other code one place to reach the HUD through Instance() and switches its parts on and
 * off. Most methods tolerate unassigned scene references by skipping that part, so a scene may
 * leave pieces of the HUD out.
 */
#include "core/UIObjectContainer.h"

#include "shell/AsyncLoading.h"
#include "core/PowerUpAnimation.h"
#include "core/WorldToUI.h"
#include "economy/CoinsTween.h"
#include "platform/scene/Objects.h"
#include "shell/Shown.h"

namespace game {

UIObjectContainer* UIObjectContainer::Instance() {
    // May run before Awake, in which case the search result is stored here and reused by later
    // calls.
    if (!_instance) _instance = platform::FindObjectOfType<UIObjectContainer>();
    return _instance.get();
}

void UIObjectContainer::Awake() {
    if (!_instance) {
        _instance = this;
        return;
    }
    // Instance() can have stored this very object before its Awake ran, so only a different
    // container is destroyed.
    if (_instance.get() != this) platform::Destroy(&gameObject());
}

void UIObjectContainer::ActiveLoadingPanel(bool loadscene) {
    if (!LoadingPanel) return;
    // Set before the panel is activated, so the flag already holds when activation runs the
    // panel's scripts.
    if (auto* loading = LoadingPanel->GetComponent<AsyncLoading>()) loading->loadScene = loadscene;
    LoadingPanel->SetActive(true);
}

void UIObjectContainer::EnableMainMenuButton(bool flag) {
    for (auto* button : {&skinButton, &storiesButton, &speicalMission, &freeSpinButton, &hardMission, &worldButton,
                         &settingsButton, &dailyButton})
        Show(*button, flag);
}

void UIObjectContainer::EnableSomeScreenButton(int scenario, bool flag) {
    if (scenario != 0 && scenario != 1) return;
    Show(freeSpinButton, flag);
    Show(hardMission, flag);
    if (scenario == 0) return;
    Show(worldButton, flag);
    Show(settingsButton, flag);
    Show(dailyButton, flag);
}

void UIObjectContainer::ShowStaringRing(platform::Transform* screenPoint, int ringNumber) {
    if (ringNumber < 0 || size_t(ringNumber) >= canvasStaringRing.size()) return;
    WorldToUI* ring = canvasStaringRing[size_t(ringNumber)].get();
    if (!ring) return;
    // A null point both clears the target, which makes WorldToUI::Update return early, and hides
    // the ring.
    ring->worldObject = screenPoint;
    ring->gameObject().SetActive(screenPoint != nullptr);
}

void UIObjectContainer::PlayCoinAnimation() {
    if (!coinsTween) return;
    // CoinsTween starts its flight in OnEnable, so an object that is already active must go off
    // first or nothing would restart.
    coinsTween->gameObject().SetActive(false);
    coinsTween->gameObject().SetActive(true);
}

void UIObjectContainer::ShowCompletionBar(float value) {
    // Compared with exactly -1, so a value of 0 still shows the bar, just empty.
    Show(CompletionBar, value != -1.0f);
    if (fillerImgForCmptBar) fillerImgForCmptBar->SetFillAmount(value);
}

void UIObjectContainer::ShowGenericTutorial(bool isVisible, const std::string& str, int handPosNum, int shouldMove) {
    Show(genericTutorial, isVisible);
    if (!isVisible) return;
    if (tutorialText) tutorialText->text = str;
    if (!tutotialHand) return;
    // A position number outside the list, or an unassigned entry, leaves the hand where it was;
    // the movement below is still applied.
    if (handPosNum >= 0 && size_t(handPosNum) < TutorialHandPositions.size() && TutorialHandPositions[size_t(handPosNum)]) {
        const platform::Transform& spot = *TutorialHandPositions[size_t(handPosNum)];
        tutotialHand->transform().SetPosition(spot.position());
        tutotialHand->transform().SetRotation(spot.rotation());
        tutotialHand->RememberStartPose();  // the bobbing moves around the new spot
    }
    // Both axes are set on every call, so the movement of an earlier tutorial does not carry over.
    tutotialHand->SetAnimateXOffset(shouldMove == 1);
    tutotialHand->SetAnimateyOffset(shouldMove == 2);
}

}  // namespace game
