#include "hurdles/PowerPickup.h"

#include "core/IKControll.h"
#include "core/LevelManager.h"
#include "hurdles/HurdleSteps.h"
#include "hurdles/TryNewPowerPanel.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <string>

namespace game {

void PowerPickup::OnTriggerEnter(platform::Collider& other) {
    if (!hurdle::CarriesPlayerTag(other)) return;
    IKControll* game = hurdle::Game();
    auto* panel = game && game->TryPowerPanel ? game->TryPowerPanel->GetComponent<TryNewPowerPanel>() : nullptr;
    if (LevelManager* level = hurdle::Level(); level && levelTask.taskObject) level->extraTask = levelTask;
    gameObject().SetActive(false);
    // The game waits behind the offer; without a panel to close there is nothing to wait for.
    if (!panel) return;
    panel->EnableMe(powerType);
    platform::Time::timeScale = 0.0f;
    platform::Log::Transcript("power pick-up: " + std::string(PowerName(powerType)));
}

}  // namespace game
