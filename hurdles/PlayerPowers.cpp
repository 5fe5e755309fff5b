/*
 * Plays the power show as a freeze followed by two delayed calls. Both entry points go through
 * Freeze, which stops the character's animator and the opponents, hides the gameplay canvas and
 * schedules ShowGadgets and HideAnim. HideAnim undoes the freeze, so play stays stopped until it
 * runs.
 */
#include "hurdles/PlayerPowers.h"

#include "character/Cameralook.h"
#include "character/CharacterAnimationTrigger.h"
#include "character/Opponent.h"
#include "core/IKControll.h"
#include "core/LevelManager.h"
#include "hurdles/HurdleSteps.h"
#include "platform/core/Log.h"
#include "services/Data_Corvane.h"
#include "shell/Shown.h"

namespace game {

// The freeze comes before the camera check, so without a Cameralook the show still runs and ends,
// just without the turned view.
void PlayerPowers::ShowPowerAnim() {
    Freeze(1.0f);
    IKControll* game = hurdle::Game();
    Cameralook* look = game ? game->cameraLook.get() : nullptr;
    if (!look) return;
    camPos = look->target;
    look->lookAt = true;
    look->SetCameraLook(kPowerView);
}

// Halves both delays and leaves the camera alone: with GadgetsTime 2 and ResetTime 4, the props
// come after 1 second and play resumes after 2.
void PlayerPowers::ShowPowerAnimRingFight() { Freeze(0.5f); }

void PlayerPowers::Freeze(float scale) {
    IKControll* game = hurdle::Game();
    if (game) {
        if (game->playerAnimator) game->playerAnimator->speed = 0.0f;
        if (game->playerAnimController) Show(game->playerAnimController->PowerParticles, true);
        Show(game->GameplayCanvas, false);
    }
    StopOpponents(true);
    // One scale applies to both delays, so their order depends on GadgetsTime being below
    // ResetTime.
    Invoke("ShowGadgets", GadgetsTime * scale);
    Invoke("HideAnim", ResetTime * scale);
    platform::Log::Transcript("power granted: the power show");
}

void PlayerPowers::StopOpponents(bool status) {
    LevelManager* level = hurdle::Level();
    if (!level) return;
    // Opponents are found on the level's end triggers; empty entries and triggers without an
    // Opponent are passed over.
    for (const auto& end : level->actionEndTriggers)
        if (auto* opponent = end ? end->GetComponent<Opponent>() : nullptr) opponent->StopAttack(status);
}

void PlayerPowers::ShowGadgets() {
    IKControll* game = hurdle::Game();
    if (!game || !game->playerAnimController) return;
    // Every prop gets the same state: shown for any power value except 1, which hides them.
    for (const auto& prop : game->playerAnimController->powers) Show(prop, Data_Corvane::power != 1);
}

void PlayerPowers::HideAnim() {
    IKControll* game = hurdle::Game();
    if (!game) return;
    if (game->playerAnimController) Show(game->playerAnimController->PowerParticles, false);
    if (Cameralook* look = game->cameraLook.get()) {
        look->lookAt = false;
        // Returns to the level's own camera view, also after the ring-fight show that never turned
        // it.
        if (game->levelManager) look->SetCameraLook(game->levelManager->cameraIndex);
    }
    StopOpponents(false);
    if (game->playerAnimator) game->playerAnimator->speed = 1.0f;
    Show(game->GameplayCanvas, true);
}

}  // namespace game
