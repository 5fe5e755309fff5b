// The fortune wheel of the main scene: every sector, reached by real spins, is the one the
// wheel stops under the pointer and pays its prize once (single or doubled by video, a late
// or repeated video pays nothing more); the free spin comes back only after its wait, also
// across a restart; the stored spins, the coin spin and the video spin when none is left.
#include "MenuScreensFixture.h"

#include "economy/FortuneWheel.h"
#include "economy/TimerForSpin.h"
#include "platform/device/DateTime.h"

#include <cmath>
#include <map>

namespace game::test {
namespace {

struct PrizeEffect {
    int coins = 0;
    int spins = 0;
    int pans = 0;
    bool character = false;
};

// What one claim of each prize key pays.
PrizeEffect EffectOf(const std::string& key) {
    if (key == "spin") return {0, 1};
    if (key == "pan") return {0, 0, 2};
    if (key == "jackpot") return {FortuneWheel::kJackpotCoins, 0, 0, true};
    if (key == "lost") return {};
    return {std::stoi(key)};
}

class FortuneWheelTest : public MenuScreensFixture {
protected:
    FortuneWheel& OpenWheel() {
        LoadMainMenu();
        Frames(2);
        FortuneWheel& wheel = *FortuneWheel::Instance();
        Open(wheel);
        return wheel;
    }
    platform::GameObject& Named(FortuneWheel& wheel, const std::string& path) {
        return wheel.transform().Find(path)->gameObject();
    }
    // Presses SPIN and waits for the win panel.
    bool Spin(FortuneWheel& wheel) {
        Tap(Named(wheel, "Spin"));
        return RunUntil([&] { return wheel.winPanel->activeSelf(); }, float(wheel.duration) + 4.0f);
    }
    // The sector whose centre the wheel's angle brings under the pointer.
    static int SectorUnderPointer(const FortuneWheel& wheel) {
        const float z = wheel.wheelToRotate->eulerAngles().z;
        return int(std::lround(z / wheel.anglePerReward)) % wheel.rewardCount();
    }
};

TEST_F(FortuneWheelTest, EachSectorIsTheOneUnderThePointerAndPaysItsPrizeOnce) {
    SetStore(keys::Spins, 200);
    FortuneWheel& wheel = OpenWheel();
    ASSERT_EQ(wheel.rewardCount(), 8);
    std::map<int, int> claims;
    for (int spin = 0; spin < 80 && claims.size() < 8; ++spin) {
        ASSERT_TRUE(Spin(wheel)) << "spin " << spin;
        const int sector = wheel.SelectedReward();
        const std::string key = wheel.SelectedPrize();
        SCOPED_TRACE(key);
        EXPECT_EQ(sector, SectorUnderPointer(wheel));
        const bool doubled = claims[sector]++ % 2 == 1 && Named(wheel, "WinPanel/Card/DoubleReward").activeSelf();
        const int coins = Coins(), spins = Store(keys::Spins), pans = Store(keys::Pan);
        if (doubled) {
            Tap(Named(wheel, "WinPanel/Card/DoubleReward"));
            VideoWatched();
        } else {
            Tap(Named(wheel, key == "lost" ? "WinPanel/Card/TryAgain" : "WinPanel/Card/Claim"));
        }
        const PrizeEffect e = EffectOf(key);
        const int times = doubled ? 2 : 1;
        EXPECT_EQ(Coins() - coins, e.coins * times);
        EXPECT_EQ(Store(keys::Spins) - spins, e.spins * times);
        EXPECT_EQ(Store(keys::Pan) - pans, e.pans * times);
        if (e.character) {
            EXPECT_EQ(Store(keys::PlayerUnlock(wheel.prizeCharacter)), 1);
        }
        EXPECT_FALSE(wheel.winPanel->activeSelf());
        // A late doubling video and a second claim pay nothing more.
        Data_Corvane::WatchVideoIndex = int(RewardCode::DoubleSpinReward);
        VideoWatched();
        wheel.GiveReward();
        EXPECT_EQ(Coins() - coins, e.coins * times);
        EXPECT_EQ(Store(keys::Spins) - spins, e.spins * times);
        Run(1.6f);  // the coin count-up ends
        EXPECT_EQ(wheel.coinsText->text, FortuneWheel::GetValueFormated(Coins()));
    }
    EXPECT_EQ(claims.size(), 8u) << "every sector came up";
}

TEST_F(FortuneWheelTest, TheFreeSpinComesBackOnlyAfterItsWaitAlsoAcrossARestart) {
    platform::DateTime now(2026, 3, 7, 10, 0, 0);
    platform::DateTime::SetClockOverride(now);
    FortuneWheel* wheel = &OpenWheel();
    wheel->availableTurn = false;
    wheel->CheckSpinAvailable();
    Frames(1);
    ASSERT_EQ(wheel->spinType, FortuneWheel::FreeTimed);
    ASSERT_TRUE(wheel->spinButton->interactable) << "a new player's free spin is due";
    ASSERT_TRUE(Spin(*wheel));
    Tap(Named(*wheel, wheel->SelectedPrize() == "lost" ? "WinPanel/Card/TryAgain" : "WinPanel/Card/Claim"));
    Frames(1);
    EXPECT_FALSE(wheel->spinButton->interactable);
    EXPECT_EQ(wheel->timer4Spin->timerText->text, "Next Free Spin: 2:00:00");
    const int spinsBefore = Store(keys::Spins);
    wheel->onClickSpinNow();
    EXPECT_FALSE(wheel->spinning) << "no second free spin at once";

    // A restart an hour later (the store kept its stamp) still waits.
    const std::string stamp = keys::TimerKey.Get();
    FreshWorld();
    platform::DateTime::SetClockOverride(now.AddHours(1));
    keys::TimerKey.Set(stamp);
    wheel = &OpenWheel();
    wheel->availableTurn = false;
    wheel->CheckSpinAvailable();
    Frames(1);
    EXPECT_FALSE(wheel->spinButton->interactable);
    EXPECT_EQ(wheel->timer4Spin->timerText->text, "Next Free Spin: 1:00:00");

    platform::DateTime::SetClockOverride(now.AddHours(2));
    Frames(1);
    EXPECT_TRUE(wheel->spinButton->interactable);
    EXPECT_EQ(wheel->timer4Spin->timerText->text, "Spin And Win");
    EXPECT_EQ(Store(keys::Spins), spinsBefore);
    platform::DateTime::SetClockOverride(std::nullopt);
}

TEST_F(FortuneWheelTest, StoredCoinAndVideoSpinsArePaidAsOffered) {
    FortuneWheel& wheel = OpenWheel();
    wheel.timedTurn = false;
    // Stored spins first.
    SetStore(keys::Spins, 1);
    wheel.spinAvailable = 1;
    wheel.CheckSpinAvailable();
    EXPECT_EQ(wheel.timer4Spin->timerText->text, "Spin Left: 1");
    ASSERT_TRUE(Spin(wheel));
    EXPECT_EQ(Store(keys::Spins) - EffectOf(wheel.SelectedPrize()).spins, 0);
    wheel.GiveReward();
    // Coins: exactly the price buys a spin, one coin less does not.
    wheel.availableTurn = false;
    wheel.coinsTurn = true;
    Run(1.6f);
    Wallet::TrySpend(Coins());
    Wallet::Add(wheel.cost - 1);
    wheel.CheckSpinAvailable();
    EXPECT_TRUE(wheel.VideoIcon->activeSelf()) << "one coin short: no coin spin";
    Wallet::Add(1);
    wheel.CheckSpinAvailable();
    const int before = Coins();
    ASSERT_EQ(wheel.spinType, FortuneWheel::Bought);
    ASSERT_TRUE(Spin(wheel));
    EXPECT_EQ(Coins(), before - wheel.cost);
    wheel.GiveReward();
    // Nothing left: the button offers the video; the video adds a spin and spins it.
    wheel.coinsTurn = false;
    wheel.availableTurn = true;
    wheel.spinAvailable = 0;
    SetStore(keys::Spins, 0);
    wheel.CheckSpinAvailable();
    EXPECT_EQ(wheel.timer4Spin->timerText->text, "Spins Left: 0");
    EXPECT_TRUE(wheel.VideoIcon->activeSelf());
    Tap(Named(wheel, "Spin"));
    EXPECT_EQ(Data_Corvane::WatchVideoIndex, int(RewardCode::FreeSpin));
    EXPECT_FALSE(wheel.spinning) << "no spin before the video";
    VideoWatched();
    EXPECT_TRUE(wheel.spinning);
    EXPECT_EQ(Store(keys::Spins), 0) << "the video's spin was spent at once";
}

}  // namespace
}  // namespace game::test
