#pragma once
// The built-in player's visit of the main-menu screens (`--autoplay-menus`), before its
// first level, through the pointer only: it collects the daily reward, spins the fortune
// wheel and claims the prize, looks at the stories, opens the settings and switches the
// music off and on again, unlocks a character by video, buys one for coins and selects
// it, and goes back to play. Each screen reports what happened on a "menus:" line; the
// last line names every screen visited. A step that cannot be done in its time is
// reported and skipped.
#include <string>
#include <vector>

namespace platform {
class Selectable;
}

namespace game {

class MenuTour {
public:
    struct Press {
        platform::Selectable* button = nullptr;
        bool video = false;  // the button asks for a rewarded video
    };

    // What to press this frame (nothing while the tour waits, or when it is over).
    Press Next();
    bool done() const { return step_ == Step::Done; }

private:
    enum class Step {
        OpenDaily, CollectDaily, CloseDaily,
        OpenWheel, Spin, WaitPrize, ClaimPrize, CloseWheel,
        OpenStories, CloseStories,
        OpenSettings, MusicOff, MusicOn, CloseSettings,
        OpenCharacters, UnlockByVideo, Buy, SelectBought, LeaveCharacters,
        Done
    };

    Press Advance();
    Press Go(Step next, platform::Selectable* button, bool video = false);
    void Visited(const std::string& screen, const std::string& report);

    Step step_ = Step::OpenDaily;
    int framesInStep_ = 0;
    int balanceBefore_ = 0;
    int videoCharacter_ = -1;
    int boughtCharacter_ = -1;
    std::string prize_;
    std::vector<std::string> visited_;
};

}  // namespace game
