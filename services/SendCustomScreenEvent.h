#pragma once
// Reports a screen each time it is shown: a game-analytics progression start
// "UI_Panal <name>", the event "Screen_<name>" and a "GameData" custom event.
#include "platform/scene/MonoBehaviour.h"

#include <string>

namespace game {

class SendCustomScreenEvent : public platform::MonoBehaviour {
public:
    // The screen's name in the reports; empty = the object's name.
    std::string customName;

    void OnEnable() override;
};

}  // namespace game
