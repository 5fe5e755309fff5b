#pragma once
// The main scene's HUD container: the main-menu buttons, the loading panel, the
// target rings, the completion bar, the generic tutorial hand and the shared coin
// flight. The first container of a scene is the instance; a second one removes
// its own object.
#include "platform/core/RunLocal.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace game {

class BonusPanelScript;
class CoinsTween;
class PowerUpAnimation;
class WorldToUI;

class UIObjectContainer : public platform::MonoBehaviour {
public:
    platform::Ref<platform::GameObject> LoadingPanel;
    platform::Ref<BonusPanelScript> bonusPanelScript;
    platform::Ref<platform::GameObject> golfButtton;
    platform::Ref<platform::GameObject> skinButton;
    platform::Ref<platform::GameObject> storiesButton;
    platform::Ref<platform::GameObject> speicalMission;
    platform::Ref<platform::GameObject> freeSpinButton;
    platform::Ref<platform::GameObject> hardMission;
    platform::Ref<platform::GameObject> worldButton;
    platform::Ref<platform::GameObject> settingsButton;
    platform::Ref<platform::GameObject> dailyButton;  // opens the daily-reward calendar
    std::vector<platform::Ref<WorldToUI>> canvasStaringRing;
    platform::Ref<CoinsTween> coinsTween;
    platform::Ref<platform::GameObject> CompletionBar;
    platform::Ref<platform::Image> fillerImgForCmptBar;
    platform::Ref<platform::SpriteRenderer> crossHair;
    platform::Ref<platform::GameObject> genericTutorial;
    std::vector<platform::Ref<platform::Transform>> TutorialHandPositions;
    platform::Ref<platform::Text> tutorialText;
    platform::Ref<PowerUpAnimation> tutotialHand;

    // The stored instance; when none is stored, the first one found in the scene.
    static UIObjectContainer* Instance();

    void Awake() override;

    // Shows the loading panel; with true it loads its scene, with false it only
    // covers the screen for a moment.
    void ActiveLoadingPanel(bool loadscene);
    void EnableMainMenuButton(bool flag);
    // Scenario 1: free spin, hard mission, world, settings and daily; scenario 0: free spin
    // and hard mission; other scenarios change nothing.
    void EnableSomeScreenButton(int scenario, bool flag);
    // Ring `ringNumber` follows the point and shows while there is one.
    void ShowStaringRing(platform::Transform* screenPoint, int ringNumber);
    void PlayCoinAnimation();
    // -1 hides the bar.
    void ShowCompletionBar(float value);
    // shouldMove: 1 bobs sideways, 2 up and down, anything else holds still.
    void ShowGenericTutorial(bool isVisible, const std::string& str, int handPosNum, int shouldMove);

private:
    static inline platform::RunLocal<platform::Ref<UIObjectContainer>> _instance;
};

}  // namespace game
