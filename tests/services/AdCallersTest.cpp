// The interstitial callers outside the facade: a screen carrying Adscaller_Corvane asks
// for an interstitial when it opens (or after a ping), through the facade's choice of SDK or a fixed one;
// a screen's fade-in can bring up the collapsible banner; the timed interstitial of an
// idle action point counts "AD In 5" ... "AD In 1" and then
// shows one with placement "timedInter", unless the player acts first.
#include "GameServicesFixture.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "services/Adscaller_Corvane.h"
#include "services/CheckInternetPing.h"
#include "services/RepeatingIntersitial.h"
#include "shell/DoFade.h"
#include "shell/StoreKeys.h"

using namespace game;
using Location = Adscaller_Corvane::AdLocation;

namespace {

// Drives the components that ask for ads on their own and counts the show records that reach each
// SDK. Started gives both SDKs time to load and opens the pacing; each test then sets the facade's
// priority and the caller's own fields, lets game time run and compares the counts. The priority
// usually points away from the SDK expected by the other route, so a count tells which route was
// taken. The countdown tests build on the same start and also read the adCountdown records, which
// keep the order of the texts.
class AdCallersTest : public GameServicesFixture {
protected:
    // Both SDKs started with interstitials on and loaded, pacing open at level 5.
    AdsRig Started() {
        AdsManager::RemoteConfigFetched = true;
        AdsManager::canShowInterstitial = true;
        keys::Level.Set(5);
        AdsRig rig = AdsRig::Create();
        Run(1.5f);
        // Set after the wait, so the timer stands exactly at the frequency when the test begins
        // and the first request is not held back by pacing.
        rig.ads->Adfrequancy = 10.0f;
        rig.ads->AdfrequancyTimer = 10.0f;
        return rig;
    }
    static int Shown(const std::string& sdk) { return AdEvents(sdk, "show", "interstitial"); }
    static std::vector<std::string> CountdownTexts() {
        std::vector<std::string> texts;
        for (const auto& r : platform::Log::Records("adCountdown")) texts.push_back(r["text"]);
        return texts;
    }
};

TEST_F(AdCallersTest, AScreenOpensWithAnInterstitialFromTheFacadeOrItsFixedSdk) {
    // In each row the setting that should be ignored names the other SDK. The first row's location
    // says MaxInterstitial, but the caller is not fixed, so the facade's AdmobAds decides and the
    // first SDK shows the ad. In the fixed rows it is the facade's choice that must have no
    // effect.
    const struct {
        const char* name;
        bool fixed;
        Location location;
        AdPriority facade;
        bool adsRemoved;
        int first, mediation;
    } cases[] = {
        {"facade picks the first SDK", false, Location::MaxInterstitial, AdPriority::AdmobAds, false, 1, 0},
        {"facade picks the mediation SDK", false, Location::AdmobInterstitial, AdPriority::MaxAds, false, 0, 1},
        {"fixed mediation SDK", true, Location::MaxInterstitial, AdPriority::AdmobAds, false, 0, 1},
        {"fixed first SDK", true, Location::AdmobInterstitial, AdPriority::MaxAds, false, 1, 0},
        {"fixed SDK, ads bought", true, Location::AdmobInterstitial, AdPriority::MaxAds, true, 0, 0},
    };
    for (const auto& c : cases) {
        // The counts below are totals without a baseline, so each case needs a world with no
        // records from the one before.
        FreshWorld();
        AdsRig rig = Started();
        rig.ads->interstitialAdPriority = c.facade;
        keys::RemoveAds.Set(c.adsRemoved ? 1 : 0);
        platform::GameObject* screen = platform::GameObject::Create("FailScreen");
        // Kept inactive while the component is added and filled in, so that opening the screen is
        // a single step that already sees the final fields.
        screen->SetActive(false);
        auto* caller = screen->AddComponent<Adscaller_Corvane>();
        caller->placement = "LevelFail";
        caller->showFixedInterstitialType = c.fixed;
        caller->adLocation = c.location;
        screen->SetActive(true);
        Frames(1);
        EXPECT_EQ(Shown("first"), c.first) << c.name;
        EXPECT_EQ(Shown("mediation"), c.mediation) << c.name;
    }
}

// WaitToAdLoad pings first: a quick answer asks the caller's own SDK, a slow one the facade,
// and with no connection at all nothing is asked.
TEST_F(AdCallersTest, WaitingForTheAdPingsFirst) {
    const struct {
        bool online;
        int pingMs;
        // The caller is fixed to the first SDK and the facade prefers the mediation SDK. A show on
        // "first" therefore means the caller's own choice was used (30 ms), and one on "mediation"
        // means the facade was asked (500 ms).
        int first, mediation;
    } cases[] = {{true, 30, 1, 0}, {true, 500, 0, 1}, {false, 30, 0, 0}};
    for (const auto& c : cases) {
        FreshWorld();
        AdsRig rig = Started();
        rig.ads->interstitialAdPriority = AdPriority::MaxAds;
        platform::GameObject::Create("Ping")->AddComponent<CheckInternetPing>();
        platform::GameObject* screen = platform::GameObject::Create("Screen");
        screen->SetActive(false);
        auto* caller = screen->AddComponent<Adscaller_Corvane>();
        caller->showFixedInterstitialType = true;
        caller->adLocation = Location::AdmobInterstitial;
        platform::Settings::Set("device.online", c.online);
        platform::Settings::Set("device.pingMs", c.pingMs);
        // The screen stays inactive, so opening it adds no request of its own and each show
        // counted comes from this call.
        caller->WaitToAdLoad();
        Run(1.2f);
        EXPECT_EQ(Shown("first"), c.first) << c.pingMs;
        EXPECT_EQ(Shown("mediation"), c.mediation) << c.pingMs;
    }
}

TEST_F(AdCallersTest, AScreenFadingInBringsUpTheCollapsibleBannerWhenItAsks) {
    for (bool asks : {false, true}) {
        FreshWorld();
        AdsManager::canShowCollapsible = true;
        Started();
        platform::GameObject* screen = platform::GameObject::Create("OfferScreen");
        screen->SetActive(false);
        screen->AddComponent<platform::CanvasGroup>();
        screen->AddComponent<DoFade>()->canShowCollapsableBanner = asks;
        screen->SetActive(true);
        // The fade ends between 0.4 and 0.6 seconds after the screen opens: the first check must
        // find no banner even when one was asked for.
        Run(0.4f);
        EXPECT_EQ(AdEvents("first", "showBanner", "collapsibleBanner"), 0) << "not before the fade-in ends";
        Run(0.2f);
        EXPECT_EQ(AdEvents("first", "showBanner", "collapsibleBanner"), asks ? 1 : 0) << asks;
    }
}

class CountdownTest : public AdCallersTest {
protected:
    // Builds the pacer with a hidden counter whose Text sits on the counter object itself, so
    // showing or hiding that object does the same to the text.
    RepeatingIntersitial* Pacer() {
        platform::GameObject* holder = platform::GameObject::Create("TimedInterstitial");
        auto* pacer = holder->AddComponent<RepeatingIntersitial>();
        pacer->AdCounter = platform::GameObject::Create("AdCounter");
        pacer->AdCounter->SetActive(false);
        pacer->AdCounterText = pacer->AdCounter->AddComponent<platform::Text>();
        return pacer;
    }
};

TEST_F(CountdownTest, AnIdlePlayerSeesTheCountdownThenTheInterstitialUnlessActingFirst) {
    const std::vector<std::string> all = {"AD In 5", "AD In 4", "AD In 3", "AD In 2", "AD In 1", "interstitial"};
    // The wait takes 5 seconds and the texts follow at 5, 6, 7, 8 and 9, with the ad at 10. Acting
    // at 7.5 therefore leaves three texts. With ads bought the countdown still runs to its
    // "interstitial" record, but no ad is shown.
    const struct {
        const char* name;
        int level;
        float actsAt;  // seconds after the action point; < 0: never
        bool adsRemoved;
        std::vector<std::string> texts;
        int ads;
    } cases[] = {
        {"idle", 5, -1, false, all, 1},
        {"acts while it waits", 5, 3.0f, false, {}, 0},
        {"acts during the countdown", 5, 7.5f, false, {"AD In 5", "AD In 4", "AD In 3"}, 0},
        {"below level 5", 4, -1, false, {}, 0},
        {"ads bought", 5, -1, true, all, 0},
    };
    for (const auto& c : cases) {
        FreshWorld();
        AdsRig rig = Started();
        // The facade would choose the first SDK, yet the timed ad is expected on the mediation
        // SDK: the pacer does not follow this priority.
        rig.ads->interstitialAdPriority = AdPriority::AdmobAds;
        keys::Level.Set(c.level);
        keys::RemoveAds.Set(c.adsRemoved ? 1 : 0);
        RepeatingIntersitial* pacer = Pacer();
        pacer->StartShowingAd(true);
        if (c.actsAt >= 0) {
            Run(c.actsAt);
            pacer->StartShowingAd(false);
            EXPECT_FALSE(pacer->AdCounter->activeSelf()) << c.name;
        }
        // Brings the total to 9.9 seconds from the action point in every case: acting at 7.5
        // leaves 2.4 to run, and the idle value of -1 is raised to 0. The next 0.2 seconds cross
        // the 10-second mark.
        Run(9.9f - std::max(c.actsAt, 0.0f));
        EXPECT_EQ(Shown("mediation"), 0) << c.name << ": nothing before 10 seconds";
        Run(0.2f);
        EXPECT_EQ(CountdownTexts(), c.texts) << c.name;
        EXPECT_EQ(Shown("mediation"), c.ads) << c.name;
        EXPECT_FALSE(pacer->Counting()) << c.name;
        EXPECT_FALSE(pacer->AdCounter->activeSelf()) << c.name;
    }
}

TEST_F(CountdownTest, TheCounterShowsEachSecondsText) {
    Started();
    RepeatingIntersitial* pacer = Pacer();
    pacer->StartShowingAd(true);
    // Starting 0.1 seconds before the first text puts each check in the loop at 5.9, 6.9 and so on
    // to 9.9, late in that text's second and clear of the change.
    Run(4.9f);
    EXPECT_FALSE(pacer->AdCounter->activeSelf());
    for (const char* text : {"AD In 5", "AD In 4", "AD In 3", "AD In 2", "AD In 1"}) {
        Run(1.0f);
        EXPECT_TRUE(pacer->AdCounter->activeSelf()) << text;
        EXPECT_EQ(pacer->AdCounterText->text, text);
    }
}

TEST_F(CountdownTest, ANewIdleActionPointRestartsTheWait) {
    Started();
    RepeatingIntersitial* pacer = Pacer();
    pacer->StartShowingAd(true);
    Run(4.0f);
    pacer->StartShowingAd(true);
    Run(4.0f);
    // Eight seconds have passed since the first call, so a wait that had not restarted would have
    // logged its first text at 5. Counted from the second call it is only 4, and the text comes
    // within the next 1.2.
    EXPECT_TRUE(CountdownTexts().empty());
    Run(1.2f);
    EXPECT_EQ(CountdownTexts(), std::vector<std::string>{"AD In 5"});
}

}  // namespace
