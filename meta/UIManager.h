#pragma once
// The UI hub of a ball-game level object: its start button raises the instance event
// `OnGameStart` (distinct from the level controller's static one) for the ball, the
// ball camera and the level holder to start on; `OnGameWin` shows the level's own
// complete panel. A level object's hub without a start button of its own starts on
// the main level controller's start button. It also holds each game's panel: golf (attempt label and ball
// markers), bowling (shoot button, attempt label, knocked-pin markers) and the fire
// brigade (fade panel, panel, tutorial hand).
#include "platform/scene/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/ComponentSingleton.h"

#include <vector>

namespace game {

class DoFade;

class UIManager : public ComponentSingleton<UIManager> {
public:
    using Objects = std::vector<platform::Ref<platform::GameObject>>;
    struct GolfMetaUI {
        platform::Ref<platform::GameObject> golfPanel;
        Objects golfBalls;
        platform::Ref<platform::Text> attemptsTxt;
    };
    struct BowlingMetaUI {
        platform::Ref<platform::Button> shootBtn;
        platform::Ref<platform::GameObject> bowlingPanel;
        Objects pins;
        platform::Ref<platform::Text> attemptsTxt;
    };
    struct FireBrigadeMetaUI {
        platform::Ref<DoFade> fadePanel;
        platform::Ref<platform::GameObject> panel;
        platform::Ref<platform::GameObject> tutHand;
    };

    platform::Ref<platform::GameObject> levelCompletePanel;
    platform::Ref<platform::Button> startBtn;
    GolfMetaUI golfUi;
    BowlingMetaUI bowlingUi;
    FireBrigadeMetaUI fireBrigadeUI;
    platform::Event<> OnGameStart;

    void Start() override;
    void OnDestroy() override;
    void OnGameWin();

private:
    platform::Ref<platform::Button> listened_;
    platform::EventToken pressToken_;
};

// The label's text, and the label shown.
void ShowText(const platform::Ref<platform::Text>& label, std::string text);

}  // namespace game
