#pragma once
// Asks the first ad SDK's consent service for the privacy consent form on the first
// frame: update the consent information (debug geography: the European Economic
// Area, with the test devices of the settings), load the form when one is available,
// and show it while consent is required. Errors are development errors.
#include "platform/scene/MonoBehaviour.h"

namespace game {

class UmpManager : public platform::MonoBehaviour {
public:
    void Start() override;
    // Loads the consent form (the service keeps it) and shows it while consent is required.
    void LoadForm();
};

}  // namespace game
