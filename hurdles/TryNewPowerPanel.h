#pragma once
// The try-new-power panel (`IKControll.TryPowerPanel`): it offers one power for a
// rewarded video, showing that power's pictures (`AllUi`, one `UiToActivate` per power
// type); while it is up the game stands still and the gameplay canvas is hidden.
#include "hurdles/PowerType.h"
#include "platform/scene/MonoBehaviour.h"

#include <vector>

namespace game {

struct UiToActivate {
    PowerType powerType = PowerType::SimpleGloves;
    std::vector<platform::Ref<platform::GameObject>> objects;
};

class TryNewPowerPanel : public platform::MonoBehaviour {
public:
    std::vector<UiToActivate> AllUi;
    int adNum = 0;
    int uiNum = 0;
    PowerType localPowerType = PowerType::SimpleGloves;

    void OnEnable() override;
    void OnDisable() override;
    void EnableMe(PowerType powerUp);
    void DeactivateAllObj();
    void SetTypesWRTPowerUPs(PowerType powerType);
    // The same, as the panel's buttons bind them (the power by its number).
    void EnableMe(int powerUp) { EnableMe(PowerType(powerUp)); }
    void SetTypesWRTPowerUPs(int powerType) { SetTypesWRTPowerUPs(PowerType(powerType)); }
    void OnPressingGetPowerUp();
    void GiveTreasue();
    void OnPressingGolfButton();

private:
    static void PauseGame(bool paused);
};

}  // namespace game
