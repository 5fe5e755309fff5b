#pragma once
// The UI hub of a ball-game level object: its start button raises the instance event
// `OnGameStart` (distinct from the level controller's static one) for the ball, the
// ball camera and the level holder to start on; `OnGameWin` shows the level's own
// complete panel.
#include "platform/scene/Event.h"
#include "platform/ui/Button.h"
#include "shell/ComponentSingleton.h"

namespace game {

class UIManager : public ComponentSingleton<UIManager> {
public:
    platform::Ref<platform::GameObject> levelCompletePanel;
    platform::Ref<platform::Button> startBtn;
    platform::Event<> OnGameStart;

    void Start() override;
    void OnGameWin();
};

}  // namespace game
