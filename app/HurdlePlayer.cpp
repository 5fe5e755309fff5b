#include "app/HurdlePlayer.h"

#include "app/ScreenButtons.h"
#include "core/IKControll.h"
#include "hurdles/AttackingHurdle.h"
#include "hurdles/PowerPickup.h"
#include "platform/scene/Objects.h"

namespace game {

HurdlePlayer::Press HurdlePlayer::Next(const IKControll& game, bool takeVideo) const {
    if (Shown(game.TryPowerPanel))
        return takeVideo ? Press{NamedButton(*game.TryPowerPanel, "GetPower"), true}
                         : Press{NamedButton(*game.TryPowerPanel, "Close")};
    // The countdown asks for its video by itself.
    if (Shown(game.TryPowerTimer)) return takeVideo ? Press{} : Press{NamedButton(*game.TryPowerTimer, "Close")};
    if (Shown(game.TryPowerPanelRingFight))
        return takeVideo ? Press{NamedButton(*game.TryPowerPanelRingFight, "UsePower"), true}
                         : Press{NamedButton(*game.TryPowerPanelRingFight, "NoThanks")};
    // The try-power button where no power lies on the track (a pick-up's own offer comes later).
    if (takeVideo && Shown(game.TryPower) && !platform::FindObjectOfType<PowerPickup>())
        return {ButtonOf(game.TryPower.get())};
    return {};
}

void HurdlePlayer::LevelEnded() { chancesBefore_ = AttackingHurdle::chancesGiven; }

bool HurdlePlayer::SeenAnotherChance() const { return AttackingHurdle::chancesGiven != chancesBefore_; }

}  // namespace game
