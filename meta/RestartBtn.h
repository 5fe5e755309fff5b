#pragma once
// The bowling game's restart button: a press on the button of its own object loads
// "MainMenu_Bowling", the scene that sends the player back into the bowling level.
// `StartCameras` marks the bowling level's start views; it has no data and no
// behaviour.
#include "platform/scene/MonoBehaviour.h"

namespace game {

class RestartBtn : public platform::MonoBehaviour {
public:
    static constexpr const char* kScene = "MainMenu_Bowling";

    void Start() override;
};

class StartCameras : public platform::MonoBehaviour {};

}  // namespace game
