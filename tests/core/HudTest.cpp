// The HUD container and the panels around the levels: which buttons each scenario
// switches, the completion bar, the bonus offer, the special-level switch, the
// special-mission panel, the speedometer multiplier and the distance bar.
#include "ControllerRig.h"

#include "shell/AsyncLoading.h"
#include "core/BonusPanelScript.h"
#include "core/LevelBar.h"
#include "core/RewardSpeedoMeter.h"
#include "core/ShouldBeEnabled.h"
#include "core/StepByStepProgress.h"
#include "shell/StoreKeys.h"
#include "core/UIObjectContainer.h"

namespace game::test {
namespace {

// Tests of single HUD components on hand-made objects. Most need no level controller, so they
// borrow only the static helpers of ControllerRig and set just the fields they check.
class HudTest : public LevelPlayFixture {
protected:
    // All seven buttons start shown, so a hidden one was switched off by the call under test.
    UIObjectContainer& Container() {
        auto& hud = *ControllerRig::Object("HUD")->AddComponent<UIObjectContainer>();
        for (auto* button : {&hud.skinButton, &hud.storiesButton, &hud.speicalMission, &hud.freeSpinButton,
                             &hud.hardMission, &hud.worldButton, &hud.settingsButton})
            *button = ControllerRig::Object("Button");
        return hud;
    }
    // The order must match the list in the expectations: skin, stories, special mission, free
    // spin, hard mission, world, settings. The first false in {true, true, true, false, ...} is
    // therefore the free spin button.
    static std::vector<bool> Shown(UIObjectContainer& hud) {
        std::vector<bool> out;
        for (auto* button : {&hud.skinButton, &hud.storiesButton, &hud.speicalMission, &hud.freeSpinButton,
                             &hud.hardMission, &hud.worldButton, &hud.settingsButton})
            out.push_back((*button)->activeSelf());
        return out;
    }
};

// The calls build on each other, because a scenario leaves the other buttons as they were.
// Scenario 1 hides the last four, scenario 0 brings back free spin and hard mission, and scenario
// 2 changes none of the seven. Reordering the calls changes the expected lists.
TEST_F(HudTest, EachScenarioSwitchesItsOwnButtonsOnly) {
    UIObjectContainer& hud = Container();
    EXPECT_EQ(UIObjectContainer::Instance(), &hud);
    hud.EnableSomeScreenButton(1, false);
    EXPECT_EQ(Shown(hud), (std::vector<bool>{true, true, true, false, false, false, false}));
    hud.EnableSomeScreenButton(0, true);
    EXPECT_EQ(Shown(hud), (std::vector<bool>{true, true, true, true, true, false, false}));
    hud.EnableSomeScreenButton(2, false);
    EXPECT_EQ(Shown(hud), (std::vector<bool>{true, true, true, true, true, false, false}));
    hud.EnableMainMenuButton(false);
    EXPECT_EQ(Shown(hud), std::vector<bool>(7, false));
}

TEST_F(HudTest, TheFirstContainerStaysTheInstanceAndASecondOneRemovesItself) {
    UIObjectContainer& first = Container();
    // A Ref turns false once its object is destroyed, which is what the last check reads; a raw
    // pointer could not show that.
    const platform::Ref<platform::GameObject> second = ControllerRig::Object("SecondHUD");
    second->AddComponent<UIObjectContainer>();
    // The second container needs a frame to remove itself before the checks.
    Frames(1);
    EXPECT_EQ(UIObjectContainer::Instance(), &first);
    EXPECT_FALSE(second);
}

TEST_F(HudTest, TheCompletionBarHidesForMinusOne) {
    UIObjectContainer& hud = Container();
    // The bar starts hidden, so the first call has to show it and not merely fill it.
    hud.CompletionBar = ControllerRig::Object("Bar", nullptr, false);
    hud.fillerImgForCmptBar = ControllerRig::Object("Fill")->AddComponent<platform::Image>();
    hud.ShowCompletionBar(0.4f);
    EXPECT_TRUE(hud.CompletionBar->activeSelf());
    EXPECT_FLOAT_EQ(hud.fillerImgForCmptBar->fillAmount(), 0.4f);
    hud.ShowCompletionBar(-1.0f);
    EXPECT_FALSE(hud.CompletionBar->activeSelf());
}

TEST_F(HudTest, TheLoadingPanelEitherLoadsItsSceneOrOnlyCoversTheScreen) {
    UIObjectContainer& hud = Container();
    hud.LoadingPanel = ControllerRig::Object("Loading", nullptr, false);
    auto* loading = hud.LoadingPanel->AddComponent<AsyncLoading>();
    loading->loadingPanel = hud.LoadingPanel;
    loading->delay = 0.5f;
    hud.ActiveLoadingPanel(false);
    EXPECT_FALSE(loading->loadScene);
    EXPECT_TRUE(hud.LoadingPanel->activeSelf());
    // The two runs bracket the moment the cover closes: it is still up after 2.4 seconds and gone
    // by 2.6. The half-second delay set above is part of that time, so changing it means changing
    // both runs.
    Run(2.4f);
    EXPECT_TRUE(hud.LoadingPanel->activeSelf());
    Run(0.2f);  // delay + fill + one second
    EXPECT_FALSE(hud.LoadingPanel->activeSelf());
    EXPECT_EQ(Store(keys::Spins), 1);
}

TEST_F(HudTest, TheBonusOfferFollowsTheStoredLevelAndPlaysItsMetaLevel) {
    // Stored level 8 selects entry 1, the second of the two below. Level 12 would need an entry
    // beyond them, so there the panel closes itself.
    SetStore(keys::Level, 8);
    platform::GameObject* go = ControllerRig::Object("Bonus", nullptr, false);
    auto& bonus = *go->AddComponent<BonusPanelScript>();
    bonus.HeadingText = ControllerRig::Object("Heading")->AddComponent<platform::Text>();
    bonus.dateForLevels = {{nullptr, "Snow Party"}, {nullptr, "Beach Day"}};
    // The panel picks its entry when it is switched on, so the stored level, the heading and the
    // entries must all be set before this line.
    go->SetActive(true);
    EXPECT_EQ(bonus.UiNum, 1);
    EXPECT_EQ(bonus.HeadingText->text, "Beach Day");
    bonus.WatchADToPlayBonusLevel();  // no ads facade: straight in
    EXPECT_EQ(Store(keys::BonusLevel), 1);
    EXPECT_EQ(Store(keys::MetaLevel), 15);
    // The level start is only scheduled. No frame runs after the call, so the test sees the
    // pending call and the scene stays as it is.
    EXPECT_TRUE(bonus.IsInvoking("PlaySpecialLevelNow"));
    for (int level : {0, 12}) {  // nothing to offer before the fourth level, nor past the entries
        SetStore(keys::Level, level);
        // Switching off and on again makes the panel repeat its choice with the new stored level.
        go->SetActive(false);
        go->SetActive(true);
        EXPECT_FALSE(go->activeSelf()) << level;
    }
}

TEST_F(HudTest, SpecialLevelPartsShowOnlyInSpecialLevels) {
    struct Case {
        int mission, meta;
        bool special, shown;
    };
    // Either sign is enough for a special level: the mission flag at 1, or meta level 18 with the
    // flag at 0. Meta level 3 without the flag is an ordinary level. Parts marked special show in
    // the first kind, and the unmarked ones do the reverse.
    for (const Case& c : {Case{0, 18, true, true}, Case{1, -1, true, true}, Case{0, 3, true, false},
                          Case{0, 3, false, true}, Case{0, 18, false, false}}) {
        SetStore(keys::LoadMisson, c.mission);
        SetStore(keys::MetaLevel, c.meta);
        platform::GameObject* go = ControllerRig::Object("Part", nullptr, false);
        // The mark is set while the part is still inactive, because the part decides whether to
        // stay shown when it is switched on.
        go->AddComponent<ShouldBeEnabled>()->IamSpeicalLevel = c.special;
        go->SetActive(true);
        EXPECT_EQ(go->activeSelf(), c.shown) << c.mission << " " << c.meta << " " << c.special;
    }
}

TEST_F(HudTest, TheMissionPanelDrawsTheProgressAndPlaysTheMissionWithoutAnAdsFacade) {
    // Mission index 2 of five drives every expectation below: milestones 0 to 2 get the achieved
    // sprite, only picture 2 is shown, and the bar stands at 2 / 5 = 0.4.
    SetStore(keys::SpeicalLevelIndex, 2);
    platform::GameObject* go = ControllerRig::Object("Missions");
    auto& panel = *go->AddComponent<StepByStepProgress>();
    // Two blank sprites are enough, since the checks compare which object an image points to and
    // not its picture.
    auto done = std::make_shared<platform::Sprite>();
    auto open = std::make_shared<platform::Sprite>();
    panel.achieveSprite = done;
    panel.notAchievedSprite = open;
    for (int i = 0; i < 5; ++i) {
        panel.mileStone1Img.push_back(ControllerRig::Object("Milestone")->AddComponent<platform::Image>());
        panel.levelRender.push_back(ControllerRig::Object("Picture")->AddComponent<platform::Image>());
    }
    panel.headingText = ControllerRig::Object("Heading")->AddComponent<platform::Text>();
    panel.fillImage = ControllerRig::Object("Fill")->AddComponent<platform::Image>();
    // The panel is active from the start and draws in its first frame, so its images and texts
    // have to be assigned before this.
    Frames(1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(panel.mileStone1Img[i]->sprite, i <= 2 ? done : open);
        EXPECT_EQ(panel.levelRender[i]->gameObject().activeSelf(), i == 2);
    }
    EXPECT_EQ(panel.headingText->text, "In Desert");
    EXPECT_FLOAT_EQ(panel.fillImage->fillAmount(), 0.4f);
    // Time is stopped first so that the check below proves the button starts it again. The scale
    // is global, and a value left at 0 would also halt whatever runs after it.
    platform::Time::timeScale = 0.0f;
    panel.OnPressingPlayLevelButton();
    EXPECT_EQ(Store(keys::LoadMisson), 1);
    EXPECT_EQ(platform::Time::timeScale, 1.0f);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(HudTest, TheSpeedometerMultiplierFollowsTheNeedleAngle) {
    platform::GameObject* go = ControllerRig::Object("Meter");
    auto& meter = *go->AddComponent<RewardSpeedoMeter>();
    meter.needle = &platform::RectTransform::Require(*ControllerRig::Object("Needle"));
    meter.needleLeftSideAngle = 90.0f;
    meter.currentReward = 50.0f;
    for (int i = 0; i < 5; ++i) meter.multipleTexts.push_back(ControllerRig::Object("Highlight"));
    struct Case {
        float angle;
        int multiplier, highlight;
    };
    // Angles above 180 lean to the other side: 320 is -40 and gives 4, just as 40 does. Marks 0
    // and 4 share the multiplier 2, so the lit mark is checked as well: 70 lights mark 4, while 85
    // and 275 light mark 0.
    for (const Case& c : {Case{0, 8, 2}, Case{10, 8, 2}, Case{40, 4, 3}, Case{320, 4, 1}, Case{85, 2, 0},
                          Case{275, 2, 0}, Case{70, 2, 4}}) {
        meter.needle->SetLocalEulerAngles(platform::Vector3(0, 0, c.angle));
        Frames(1);
        EXPECT_EQ(meter.Multiplier(), c.multiplier) << c.angle;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(meter.multipleTexts[i]->activeSelf(), i == c.highlight) << c.angle;
        // No reward label is assigned, so each frame also shows that the meter runs without one.
        EXPECT_EQ(meter.rewardTxt, nullptr);
    }
    // 300 degrees is 60 short of a full turn, and the result is that distance without a sign.
    EXPECT_EQ(RewardSpeedoMeter::ToInspectorValue(300.0f), 60.0f);
    // The 2 expected below is left over from the last case, 70 degrees. A running meter would read
    // 8 at angle 0, so a new last case with another multiplier changes the expected value.
    meter.stopMeter = true;
    meter.needle->SetLocalEulerAngles(platform::Vector3(0, 0, 0));
    Frames(1);
    EXPECT_EQ(meter.Multiplier(), 2);  // frozen where it was stopped
}

TEST_F(HudTest, TheDistanceBarFillsAsTheCharacterNearsTheFinish) {
    auto& bar = *ControllerRig::Object("Bar")->AddComponent<LevelBar>();
    bar.fillBar = ControllerRig::Object("Fill")->AddComponent<platform::Image>();
    bar.playerTransform = &ControllerRig::Object("Player")->transform();
    bar.targetPos = &ControllerRig::Object("Finish")->transform();
    bar.targetPos->SetPosition(platform::Vector3(0, 0, 20));
    // The character is 5 units from the finish out of 20, so the bar shows 1 - 5 / 20 = 0.75.
    bar.maxDist = 20.0f;
    bar.playerTransform->SetPosition(platform::Vector3(0, 0, 15));
    Frames(1);
    EXPECT_FLOAT_EQ(bar.fillBar->fillAmount(), 0.75f);
    // A zero length cannot be divided by, and the bar counts as full. The character still stands 5
    // units away, so the full bar comes from the length alone.
    bar.maxDist = 0.0f;  // a level that starts on its finish line
    Frames(1);
    EXPECT_FLOAT_EQ(bar.fillBar->fillAmount(), 1.0f);
}

}  // namespace
}  // namespace game::test
