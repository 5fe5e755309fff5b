#pragma once
// A scene that only sends the player into one meta level of the main scene (the
// bowling game's "MainMenu_Bowling"): on its first frame it asks for `metaLevel`
// ("MetaLevel") and loads `sceneName`.
#include "platform/scene/MonoBehaviour.h"

#include <string>

namespace game {

class MetaLevelLoader : public platform::MonoBehaviour {
public:
    int metaLevel = -1;
    std::string sceneName = "MainMenu";

    void Start() override;
};

}  // namespace game
