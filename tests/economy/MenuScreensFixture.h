#pragma once
// The menu screens of the real main scene: the level-play test world with the economy's
// reward actions, a screen opened as its menu button opens it, and a rewarded video
// "watched to the end" (the dispatcher pays the code the screen stored).
#include "../core/LevelPlayFixture.h"

#include "economy/EconomyRegistration.h"
#include "economy/Wallet.h"
#include "services/Data_Corvane.h"

#include <functional>

namespace game::test {

class MenuScreensFixture : public LevelPlayFixture {
protected:
    MenuScreensFixture() {
        static const bool registered = [] {
            RegisterEconomyRewards();
            return true;
        }();
        (void)registered;
    }

    // Shows the screen's object, as its main-menu button does, and lets a frame pass.
    void Open(platform::Component& screen) {
        screen.gameObject().SetActive(true);
        Frames(1);
    }
    static void VideoWatched() { Data_Corvane::GiveReward(); }
    // Frames until `done` holds (false when `seconds` of game time passed first).
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int frames = int(seconds / kFrame); frames > 0; --frames) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    static int Coins() { return Wallet::Balance(); }
};

}  // namespace game::test
