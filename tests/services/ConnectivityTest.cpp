// The connectivity watcher: offline at a check freezes the game behind the no-internet
// panel until Retry finds the internet back; the game then goes on, or stays paused when
// a screen had paused it before, and a ping answers false after its time-out even in a frozen game.
#include "GameServicesFixture.h"

#include "services/CheckInternet.h"
#include "services/CheckInternetPing.h"

using namespace game;
using platform::Settings;
using platform::Time;

namespace {

class ConnectivityTest : public GameServicesFixture {
protected:
    CheckInternet& Watcher() {
        platform::GameObject* holder = platform::GameObject::Create("Connectivity");
        auto* watcher = holder->AddComponent<CheckInternet>();
        watcher->PanelToShow = platform::GameObject::Create("NoInternetPanel");
        watcher->PanelToShow->SetActive(false);
        Frames(1);  // its first frame starts the watch
        return *watcher;
    }
    static void Online(bool on) { Settings::Set("device.online", on); }
    bool PanelShown(const CheckInternet& w) const { return w.PanelToShow->activeSelf(); }
};

TEST_F(ConnectivityTest, OfflineFreezesBehindThePanelUntilARetryFindsTheInternet) {
    CheckInternet& watcher = Watcher();
    Run(6.0f);
    EXPECT_FALSE(PanelShown(watcher));
    Online(false);
    Run(10.0f);  // the next check comes within 10 seconds
    EXPECT_TRUE(PanelShown(watcher));
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_FALSE(watcher.IsNetConnected());
    Run(30.0f);
    EXPECT_TRUE(PanelShown(watcher)) << "the panel stays until Retry";

    watcher.Retry();  // still offline: checked again 0.1 s later, still frozen
    Run(0.2f);
    EXPECT_TRUE(PanelShown(watcher));
    EXPECT_EQ(Time::timeScale, 0.0f);

    Online(true);
    watcher.Retry();
    EXPECT_EQ(Time::timeScale, 1.0f) << "online at the press: the game goes on at once";
    Run(0.2f);
    EXPECT_FALSE(PanelShown(watcher));
    EXPECT_TRUE(watcher.IsNetConnected());
    Online(false);
    Run(10.5f);
    EXPECT_TRUE(PanelShown(watcher)) << "watching again";
}

TEST_F(ConnectivityTest, NothingElseUnfreezesTheGameBehindThePanel) {
    CheckInternet& watcher = Watcher();
    Online(false);
    Run(5.5f);
    ASSERT_TRUE(PanelShown(watcher));
    Time::timeScale = 1.0f;  // a level reloading in the frame of the freeze
    Frames(1);
    EXPECT_EQ(Time::timeScale, 0.0f);
    const double frozenAt = Time::time;
    Run(3.0f);
    EXPECT_EQ(Time::time, frozenAt);
}

TEST_F(ConnectivityTest, TheInternetBackAfterARetryGoesOnUnlessTheGameWasPausedBefore) {
    const struct {
        const char* name;
        float before;   // the time scale when the internet went
        bool backAtPress;
        float after;
    } cases[] = {
        {"playing, online at the press", 1.0f, true, 1.0f},
        {"playing, online just after the press", 1.0f, false, 1.0f},
        {"paused by the game, online at the press", 0.0f, true, 0.0f},
        {"paused by the game, online just after the press", 0.0f, false, 0.0f},
        {"in a moment of slow motion", 0.25f, true, 1.0f},
    };
    for (const auto& c : cases) {
        FreshWorld();
        CheckInternet& watcher = Watcher();
        Time::timeScale = c.before;
        Online(false);
        Run(5.5f);
        ASSERT_TRUE(PanelShown(watcher)) << c.name;
        Online(c.backAtPress);
        watcher.Retry();
        Online(true);
        Run(0.2f);
        EXPECT_FALSE(PanelShown(watcher)) << c.name;
        EXPECT_EQ(Time::timeScale, c.after) << c.name;
        EXPECT_FALSE(watcher.Frozen()) << c.name;
    }
}

TEST_F(ConnectivityTest, APingThatNeverAnswersReportsFalseAfterItsTimeOutEvenWhenFrozen) {
    auto* ping = platform::GameObject::Create("Ping")->AddComponent<CheckInternetPing>();
    const struct {
        bool online;
        int pingMs;
        bool reachable;
    } cases[] = {{true, 30, true}, {true, 200, false}, {false, 30, false}};
    for (const auto& c : cases) {
        Online(c.online);
        Settings::Set("device.pingMs", c.pingMs);
        Time::timeScale = 0.0f;
        int answers = 0, ignored = 0;
        bool reachable = !c.reachable;
        ping->CheckInternetConnection([&](bool r, std::shared_ptr<platform::Ping>) {
            ++answers;
            reachable = r;
        });
        ping->CheckInternetConnection([&](bool, std::shared_ptr<platform::Ping>) { ++ignored; });
        Run(1.1f);
        EXPECT_EQ(answers, 1) << c.online << " " << c.pingMs;
        EXPECT_EQ(ignored, 0) << "a second check during a running ping is ignored";
        EXPECT_EQ(reachable, c.reachable) << c.online << " " << c.pingMs;
        EXPECT_FALSE(ping->busy);
    }
}

}  // namespace
