#pragma once
// The built-in player's part for hurdles and powers: what it presses on the power
// offers (the try-power button where no pick-up lies ahead, the try-new-power panel, its
// countdown panel and the ring fight's offer) — the videos when it takes videos, "no
// thanks" otherwise — and
// whether a hurdle already gave the character another chance in the level in play (a
// slow player has then seen the danger and plays the retry at once).
#include "platform/ui/Button.h"

namespace game {

class IKControll;

class HurdlePlayer {
public:
    struct Press {
        platform::Button* button = nullptr;
        bool video = false;  // the button asks for a rewarded video
    };

    // The button to press on a power offer shown now (none: no offer, or wait for its video).
    Press Next(const IKControll& game, bool takeVideo) const;
    // A new level is in play.
    void LevelEnded();
    bool SeenAnotherChance() const;

private:
    int chancesBefore_ = 0;
};

}  // namespace game
