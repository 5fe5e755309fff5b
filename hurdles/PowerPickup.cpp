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
    if (auto* panel = game && game->TryPowerPanel ? game->TryPowerPanel->GetComponent<TryNewPowerPanel>() : nullptr)
        panel->EnableMe(powerType);
    if (LevelManager* level = hurdle::Level(); level && levelTask.taskObject) level->extraTask = levelTask;
    platform::Time::timeScale = 0.0f;
    gameObject().SetActive(false);
    platform::Log::Transcript("power pick-up: " + std::string(PowerName(powerType)));
}

}  // namespace game
