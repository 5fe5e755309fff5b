#pragma once
// A cross-promotion button: reports the tap and opens the promoted game's page.
// The address is a setting ("urls.crossPromotion") unless the scene data sets one.
#include "platform/scene/MonoBehaviour.h"

#include <string>

namespace game {

class VideoCP : public platform::MonoBehaviour {
public:
    std::string GameLink;

    void Awake() override;
    void OpenCP();
};

}  // namespace game
