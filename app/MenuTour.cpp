/*
 * A state machine that walks through the menu screens, one Next() call a frame, and returns at
 * most one control for the caller to press. Handing out a press already moves the tour to the
 * following step, so that step begins by waiting for the press to show its effect. A step that
 * finds nothing to press returns an empty result and is tried again on the next frame until its
 * time runs out. The wallet balance and the prize text are stored before a press and read by the
 * later step that reports the outcome.
 */
#include "app/MenuTour.h"

#include "app/ScreenButtons.h"
#include "app/Settings.h"
#include "core/UIObjectContainer.h"
#include "economy/DailyRewardStyling.h"
#include "economy/FortuneWheel.h"
#include "economy/PlayerSelection.h"
#include "economy/StoryManager.h"
#include "economy/Wallet.h"
#include "shell/StoreKeys.h"
#include "platform/device/DailyRewardCalendar.h"

#include <cstdio>

namespace game {
namespace {

constexpr int kStepFrames = 900;  // a step not done in this many frames (15 s) is skipped

void Report(const std::string& line) {
    std::printf("menus: %s\n", line.c_str());
    // Flushed line by line, so progress is visible at once even when the output goes to a pipe or
    // a file.
    std::fflush(stdout);
}

platform::GameObject* DailyPanel() {
    const DailyRewardStyling* daily = DailyRewardStyling::instance.get();
    return daily ? daily->uiPanel.get() : nullptr;
}

platform::GameObject* Screen(const platform::Component* screen) { return screen ? &screen->gameObject() : nullptr; }

// Looks for the button only while its screen is shown; the null it gives otherwise makes Go wait.
platform::Button* In(const platform::GameObject* root, std::string_view name) {
    return Shown(root) ? NamedButton(*root, name) : nullptr;
}

platform::Toggle* ToggleIn(const platform::GameObject* root, std::string_view name) {
    return Shown(root) ? NamedButton<platform::Toggle>(*root, name) : nullptr;
}

// Takes a pointer to the HUD's field instead of its value, so a step can name its button even when
// there is no HUD yet.
platform::Button* MenuButton(platform::Ref<platform::GameObject> UIObjectContainer::*button) {
    const UIObjectContainer* hud = UIObjectContainer::Instance();
    return hud ? ButtonOf((hud->*button).get()) : nullptr;
}

// Found by name from the parent of the skin button, not through a HUD field of its own.
platform::Button* DailyButton() {
    const UIObjectContainer* hud = UIObjectContainer::Instance();
    const platform::GameObject* menu = hud && hud->skinButton ? &hud->skinButton->transform().parent()->gameObject() : nullptr;
    return menu ? NamedButton(*menu, "DailyButton") : nullptr;
}

// The first locked roster entry paid this way (a video, or coins the wallet holds).
int LockedEntry(const PlayerSelection& screen, bool video) {
    for (int i = 0; i < int(screen.charactersNew.size()); ++i) {
        const CharacterSelection& entry = screen.charactersNew[size_t(i)];
        if (screen.IsCharacterUnlock(i) || entry.ByVideo() != video) continue;
        // A coin entry that costs too much is passed over for a later one: with 500 coins and
        // locked entries at 800 and 300, the second is chosen.
        if (video || entry.price <= Wallet::Balance()) return i;
    }
    return -1;
}

// Accepts the -1 that LockedEntry returns for no match and answers null.
platform::Button* TileOf(const PlayerSelection& screen, int i) {
    if (i < 0 || size_t(i) >= screen.charactersNew.size()) return nullptr;
    const auto& tile = screen.charactersNew[size_t(i)].characterImage;
    return tile ? ButtonOf(&tile->gameObject()) : nullptr;
}

std::string NameOf(const PlayerSelection& screen, int i) {
    return i >= 0 && size_t(i) < screen.charactersNew.size() ? screen.charactersNew[size_t(i)].name : "none";
}

}  // namespace

MenuTour::Press MenuTour::Next() {
    if (done()) return {};
    // Counts before comparing: the step gets 900 tries and the 901st call skips it. Skipping adds
    // one to the step's number, so the order of the Step enum must stay the order of the tour.
    if (++framesInStep_ > kStepFrames) {
        Report("step " + std::to_string(int(step_)) + " could not be done, skipped");
        step_ = Step(int(step_) + 1);
        framesInStep_ = 0;
        return {};
    }
    return Advance();
}

// Without a button neither the step nor its frame count changes, which is how a step waits. With
// one, the next step starts with a fresh count.
MenuTour::Press MenuTour::Go(Step next, platform::Selectable* button, bool video) {
    if (!button) return {};
    step_ = next;
    framesInStep_ = 0;
    return {button, video};
}

// Prints the screen's result at once and keeps its name for the closing line. It is called from
// the steps that leave a screen, so a screen whose leaving step timed out is not listed.
void MenuTour::Visited(const std::string& screen, const std::string& report) {
    visited_.push_back(screen);
    Report(screen + ": " + report);
}

MenuTour::Press MenuTour::Advance() {
    FortuneWheel* wheel = FortuneWheel::Instance();
    PlayerSelection* characters = PlayerSelection::instance.get();
    switch (step_) {
        case Step::OpenDaily:
            // The panel may be open already; then there is nothing to press and the tour moves on
            // directly.
            if (Shown(DailyPanel())) {
                step_ = Step::CollectDaily;
                return {};
            }
            return Go(Step::CollectDaily, DailyButton());
        case Step::CollectDaily: {
            const platform::DailyRewardCalendar* calendar = platform::DailyRewardCalendar::instance();
            platform::Button* claim = In(DailyPanel(), "Claim");
            if (!claim || !calendar) return Go(Step::CloseDaily, In(DailyPanel(), "Back"));
            // Balance and day are read before the claim is pressed, so that the next step can
            // report the difference: 200 coins before and 250 after give "+50 coins".
            balanceBefore_ = Wallet::Balance();
            prize_ = std::to_string(calendar->activeDayNumber());
            return Go(Step::CloseDaily, claim);
        }
        case Step::CloseDaily:
            if (platform::Button* back = In(DailyPanel(), "Back")) {
                Visited("daily reward", prize_.empty() ? "nothing due"
                                                       : "day " + prize_ + " collected, +" +
                                                             std::to_string(Wallet::Balance() - balanceBefore_) + " coins");
                // The wheel steps use the same field, and a leftover day number must not be
                // reported as the wheel's prize.
                prize_.clear();
                return Go(Step::OpenWheel, back);
            }
            return {};
        case Step::OpenWheel: return Go(Step::Spin, MenuButton(&UIObjectContainer::freeSpinButton));
        case Step::Spin:
            if (!wheel || !Shown(Screen(wheel))) return {};
            // Read again on each try, so the value kept is the one from the frame of the press.
            balanceBefore_ = Wallet::Balance();
            // An active video icon marks this spin as one that asks for a video, and the flag
            // tells the caller so.
            return Go(Step::WaitPrize, In(Screen(wheel), "Spin"), wheel->VideoIcon && wheel->VideoIcon->activeSelf());
        case Step::WaitPrize:
            // The step is changed without Go, so the frame count runs on: a win panel that shows
            // on frame 300 leaves 600 frames for claiming.
            if (wheel && Shown(wheel->winPanel.get())) step_ = Step::ClaimPrize;
            return {};
        case Step::ClaimPrize: {
            platform::Button* claim = In(wheel->winPanel.get(), "Claim");
            // The win panel may offer TryAgain in place of Claim; either one leads on to closing
            // the wheel.
            if (!claim) claim = In(wheel->winPanel.get(), "TryAgain");
            prize_ = wheel->SelectedPrize();
            return Go(Step::CloseWheel, claim);
        }
        case Step::CloseWheel:
            if (platform::Button* back = wheel ? In(Screen(wheel), "Back") : nullptr) {
                Visited("fortune wheel", "prize " + prize_ + ", +" + std::to_string(Wallet::Balance() - balanceBefore_) +
                                             " coins, spins left " + std::to_string(keys::Spins.Get()));
                return Go(Step::OpenStories, back);
            }
            return {};
        case Step::OpenStories: return Go(Step::CloseStories, MenuButton(&UIObjectContainer::storiesButton));
        case Step::CloseStories: {
            const StoryManager* stories = StoryManager::instance.get();
            platform::Button* back = stories && stories->StoryPanal ? In(stories->StoryPanal.get(), "Back") : nullptr;
            if (!back) return {};
            int playable = 0;
            for (int i = 0; i < int(stories->stories.size()); ++i) playable += StoryManager::Playable(i);
            Visited("stories", std::to_string(stories->stories.size()) + " cards, " + std::to_string(playable) + " playable");
            return Go(Step::OpenSettings, back);
        }
        case Step::OpenSettings: return Go(Step::MusicOff, MenuButton(&UIObjectContainer::settingsButton));
        case Step::MusicOff: return Go(Step::MusicOn, ToggleIn(Screen(Settings::Instance()), "MusicToggle"));
        case Step::MusicOn:
            // Waits until the stored state shows the music off. Without this the second press
            // could go out before the first had taken effect.
            if (keys::MusicState.Get() != 0) return {};
            return Go(Step::CloseSettings, ToggleIn(Screen(Settings::Instance()), "MusicToggle"));
        case Step::CloseSettings:
            // The same wait for the music to be on again, so the report below is true when it is
            // printed.
            if (keys::MusicState.Get() != 1) return {};
            if (platform::Button* back = In(Screen(Settings::Instance()), "Back")) {
                Visited("settings", "music switched off and on again");
                return Go(Step::OpenCharacters, back);
            }
            return {};
        case Step::OpenCharacters: return Go(Step::UnlockByVideo, MenuButton(&UIObjectContainer::skinButton));
        case Step::UnlockByVideo:
            if (!characters || !Shown(Screen(characters))) return {};
            // The index is kept so that the last step can look up whether the unlock really
            // happened.
            videoCharacter_ = LockedEntry(*characters, true);
            if (videoCharacter_ < 0) {
                step_ = Step::Buy;
                return {};
            }
            return Go(Step::Buy, TileOf(*characters, videoCharacter_), true);
        case Step::Buy:
            if (!characters) return {};
            boughtCharacter_ = LockedEntry(*characters, false);
            balanceBefore_ = Wallet::Balance();
            // With nothing affordable to buy, selecting is left out as well, because there is no
            // tile to press.
            if (boughtCharacter_ < 0) {
                step_ = Step::LeaveCharacters;
                return {};
            }
            return Go(Step::SelectBought, TileOf(*characters, boughtCharacter_));
        // The same tile is pressed a second time: the first press buys the character, this one
        // selects it.
        case Step::SelectBought: return Go(Step::LeaveCharacters, TileOf(*characters, boughtCharacter_));
        case Step::LeaveCharacters:
            if (platform::Button* back = characters ? In(Screen(characters), "Back") : nullptr) {
                // Judged by the roster as it is now and not by the press, so a video that gave no
                // unlock is reported as such.
                const bool unlocked = videoCharacter_ >= 0 && characters->IsCharacterUnlock(videoCharacter_);
                // Coins spent are the balance before less the balance now: 1000 and then 700 give
                // 300. An index of -1 is printed as "none".
                Visited("characters", NameOf(*characters, videoCharacter_) + (unlocked ? " unlocked by video, " : " not unlocked (no video), ") +
                                          NameOf(*characters, boughtCharacter_) + " bought for " +
                                          std::to_string(balanceBefore_ - Wallet::Balance()) + " coins, Player " +
                                          std::to_string(keys::Player.Get()));
                // Built before the press that ends the tour, since Next() does nothing more once
                // the step is Done.
                std::string list;
                for (const std::string& screen : visited_) list += (list.empty() ? "" : ", ") + screen;
                Report("visited " + list);
                return Go(Step::Done, back);
            }
            return {};
        case Step::Done: break;
    }
    return {};
}

}  // namespace game
