/*
 * Starts the open world as the level in play: once the menu is prepared, it sends the start report
 * and puts an instance of `WorldLevel` in `game.level`.
 */
#include "core/OpenWorldMode.h"

#include "core/IKControll.h"
#include "core/UIObjectContainer.h"
#include "platform/core/Log.h"
#include "platform/scene/Objects.h"
#include "shell/Shown.h"

namespace game {

const Levels* OpenWorldMode::Load(IKControll& game) const {
    if (!game.PrepareMenuLoad()) return nullptr;
    LevelReports::Send(PlayMode::OpenWorld, LevelReports::Status::Start, 0);
    platform::Log::Transcript("level start: open world");
    Show(game.WorldOpenButton, false);
    // `WorldLevel` must be set here; WorldClaimed checks that through `worldInScene`.
    game.level = platform::Instantiate(*game.WorldLevel);
    // A coin flight cut short by the load still pays what its video earned.
    if (game.pendingWorldReward > 0)
        game.WorldRewardGranted();
    else
        Show(game.cashAnimMeta, false);
    if (UIObjectContainer* hud = UIObjectContainer::Instance()) hud->EnableSomeScreenButton(0, false);
    // Null is also returned when PrepareMenuLoad fails, but then nothing was reported or created
    // here.
    return nullptr;
}

void OpenWorldMode::ShowLevelLabel(IKControll& game, const Levels*) const { game.HideLevelLabel(); }

}  // namespace game
