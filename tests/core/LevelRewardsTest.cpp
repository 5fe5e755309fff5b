// The level-end rewards: the reward-character counter and reveal, the gift bar, the
// multiplier needle, the claim with its next-level decision, and the rate-us prompt.
#include "ControllerRig.h"

#include "services/RateUs.h"
#include "shell/StoreKeys.h"
#include "platform/device/MemoryStore.h"
#include "platform/device/ProgressStore.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Rigidbody2D.h"

namespace game::test {
namespace {

// Plays the end of a level in two stages: a win, which starts the timed reveal, and a claim
// through GiveReward, which pays, moves the stored counters and loads the next level. The tests
// check the stages apart, because what a win shows must not be counted until it is claimed. Time
// has to be run after a win before its panels and fills can be read. The rest enter midway, at the
// needle, the video, the world rule, the rating prompt or the character offer, and check the
// stored result.
class LevelRewardsTest : public LevelPlayFixture {
protected:
    ControllerRig rig;

    // A win and its reveal to the end.
    void Win(IKControll& controller) {
        // Does not claim: a test that wants the counter, money or level to move must call
        // GiveReward afterwards.
        controller.LevelComplete();
        Run(4.5f);
    }
};

TEST_F(LevelRewardsTest, TheCounterUncoversEachCharacterInTwoWinsAndSkipsThoseAlreadyUnlocked) {
    IKControll& controller = rig.Prepare();
    // Entry k of this table covers counter values 2k and 2k+1. Character 2 is entry 1 and already
    // unlocked, so counters 2 and 3 are passed over and the step after 1 is 4.
    controller.rewardCharactersUnlockIndexNew = {1, 2, 3};
    SetStore(keys::PlayerUnlock(2), 1);
    rig.Build();
    struct Step {
        // The value stored after the claim. The first claim stores 0, so an unset key and a stored
        // 0 mean different things.
        int counter;
        std::string label;
        bool offer;
        int character;
    };
    const Step steps[] = {{0, "50%", false, -1}, {1, "100%", true, 1}, {4, "50%", false, -1}, {5, "100%", true, 3}};
    // A win left unclaimed (the run stopped on the win panel) counts nothing: the level
    // won again reveals the same half.
    Win(controller);
    // IsSet is needed here, as reading with a fallback of 0 could not tell "never written" from
    // "first half done".
    EXPECT_FALSE(keys::CharacterUnlockIndex.IsSet());
    for (const Step& step : steps) {
        // An offer from the step before would still be open and would pass for this win's offer.
        controller.SpecialRewardPanal->SetActive(false);
        Win(controller);
        EXPECT_EQ(controller.SpecialRewardPanal->activeSelf(), step.offer) << step.counter;
        if (step.offer) {
            EXPECT_EQ(controller.specialRewardIndex, step.character);
            EXPECT_EQ(controller.SpecialRewardNameText->text, controller.rewardCharacters3DNew[step.character]->name);
            // The fill is the part still covered: 0.5 after the first win of a pair, 0 when the
            // character is offered.
            EXPECT_EQ(controller.RewardImageFill->fillAmount(), 0.0f);
        } else {
            EXPECT_EQ(controller.RewardPrecentageText->text, step.label);
            EXPECT_EQ(controller.RewardImageFill->fillAmount(), 0.5f);
        }
        controller.GiveReward();  // the claim writes the counter, in its store batch
        EXPECT_EQ(Store(keys::CharacterUnlockIndex), step.counter);
    }
    // Counter 5 was the second half of the last entry, so this win has no character left to show.
    Win(controller);  // past the table: no more characters, the holder hides
    EXPECT_FALSE(controller.RewardPrecentageText->transform().parent()->gameObject().activeSelf());
    controller.GiveReward();
    // The claim goes on counting past the table's end, 5 to 6.
    EXPECT_EQ(Store(keys::CharacterUnlockIndex), 6);
}

TEST_F(LevelRewardsTest, TheGiftBarFillsInThreeStepsAndStartsAgain) {
    IKControll& controller = rig.Prepare();
    controller.rewardCharactersUnlockIndexNew = {1, 2, 3, 1, 2};
    rig.Build();
    // No claim is made between the wins, so the bar moves with the win itself, unlike the
    // character counter. The fourth win finds it full and begins again at the first step. The
    // comparison is exact, so each fill must end on its value and not merely near it.
    for (float expected : {0.3f, 0.575f, 1.0f, 0.3f}) {
        Win(controller);
        EXPECT_EQ(controller.LevelCompleteFill->fillAmount(), expected);
    }
}

TEST_F(LevelRewardsTest, TheNeedleSegmentSetsTheMultiplierUntilTheOnceRewardIsTaken) {
    IKControll& controller = rig.Build();
    RewardBar& bar = *controller.rewardBar;
    bar.currentReward = 100;
    struct Case {
        int segment, multiplier;
    };
    // The segments mirror each other around the middle one, which pays most.
    for (const Case& c : {Case{0, 2}, Case{1, 4}, Case{2, 8}, Case{3, 4}, Case{4, 2}}) {
        bar.ShowText(c.segment);
        EXPECT_EQ(bar.currentMultiplier, c.multiplier) << c.segment;
    }
    bar.ShowText(7);  // past the segments: the multiplier stays
    EXPECT_EQ(bar.currentMultiplier, 2);

    // The needle over segment "2" reports it; the 1x claim then pays once.
    platform::GameObject* segment = ControllerRig::Object("2");
    // The object's name "2" is what tells the bar which segment it touches.
    platform::RectTransform::Require(*segment);
    segment->AddComponent<platform::BoxCollider2D>()->isTrigger = true;
    platform::RectTransform::Require(bar.gameObject());
    bar.gameObject().AddComponent<platform::BoxCollider2D>()->isTrigger = true;
    bar.gameObject().AddComponent<platform::Rigidbody2D>();
    // One frame lets the overlap of the two triggers reach the bar, which then takes the
    // multiplier of segment 2.
    Frames(1);
    EXPECT_EQ(bar.currentMultiplier, 8);
    // Hidden first, so that its being active below can only come from Get1xReward.
    controller.MoneyAddAnim->SetActive(false);
    bar.Get1xReward();
    EXPECT_EQ(bar.currentMultiplier, 1);
    EXPECT_TRUE(controller.MoneyAddAnim->activeSelf());
    // Both claim buttons are switched off, so the reward cannot be taken a second time.
    EXPECT_FALSE(controller.singleRewardButton->interactable);
    EXPECT_FALSE(controller.doubleRewardButton->interactable);
    controller.GiveReward();
    // The multiplier of 8 was replaced by 1 before the claim, so 100 is paid and not 800.
    EXPECT_EQ(Store(keys::Money), 100);
}

TEST_F(LevelRewardsTest, TheVideoMultiplierKeepsTheSegmentUnderTheNeedle) {
    IKControll& controller = rig.Build();
    controller.LevelComplete();
    controller.rewardBar->ShowText(0);
    controller.rewardBar->VideoMultipleReward();
    // The video request only notes which reward is due; the GiveReward of Data_Corvane below acts
    // on that note.
    EXPECT_EQ(Data_Corvane::WatchVideoIndex, int(RewardCode::MultipleReward));
    Data_Corvane::GiveReward();  // the video was watched to the end
    EXPECT_TRUE(controller.MoneyAddAnim->activeSelf());
    controller.GiveReward();
    // Segment 0 gives 2, and twice the level's reward of 100 is 200.
    EXPECT_EQ(Store(keys::Money), 200);
}

TEST_F(LevelRewardsTest, TheClaimDecidesTheNextLevel) {
    struct Case {
        const char* name;
        int level, meta, mission;
        bool playedStory;
        // sendToWorldAfter is checked through showWorld, since the next load has already cleared
        // the stored request.
        int levelAfter, metaAfter, sendToWorldAfter;
        const char* next;
    };
    // Only a won normal level raises the level number. Winning level 0 also matches the meta
    // request, so level 1 waits while Meta5 is played. A won meta level leads to the open world,
    // unless it was played as a story.
    const Case cases[] = {
        {"normal level", 1, -1, 0, false, 2, -1, 0, "Level2"},
        {"requested meta level", 0, -1, 0, false, 1, 5, 0, "Meta5"},
        {"requested meta level won", 1, 5, 0, false, 1, -1, 1, "World"},
        {"story won", 1, 6, 0, true, 1, -1, 0, "Level1"},
        {"special mission", 1, -1, 1, false, 1, -1, 0, "Level1"},
    };
    for (const Case& c : cases) {
        FreshWorld();
        ControllerRig fresh;
        SetStore(keys::Level, c.level);
        SetStore(keys::MetaLevel, c.meta);
        SetStore(keys::LoadMisson, c.mission);
        IKControll& controller = fresh.Prepare();
        // The two lists pair up by position: winning level 0 requests meta level 5.
        controller.metaLevelsLoadRequest = {0};
        controller.metaLevelsLoadIndex = {5};
        controller.IPlayedStory = c.playedStory;
        fresh.Build();
        // Read before the claim, because GiveReward loads the next level and levelManager then
        // belongs to that one.
        const int reward = controller.levelManager->levelReward;
        controller.GiveReward();
        EXPECT_EQ(Store(keys::Money), reward) << c.name;
        EXPECT_EQ(Store(keys::Level), c.levelAfter) << c.name;
        EXPECT_EQ(Store(keys::MetaLevel), c.metaAfter) << c.name;
        EXPECT_EQ(Store(keys::SendMeToWorld), 0) << c.name;  // consumed by the load that followed
        EXPECT_EQ(Store(keys::LoadMisson), 0) << c.name;
        EXPECT_EQ(fresh.LevelName(), c.next) << c.name;
        EXPECT_EQ(controller.showWorld, c.sendToWorldAfter == 1) << c.name;
    }
}

// Records the store calls in order, holding included.
class RecordingStore : public platform::StoreBackend {
public:
    // Keeps a reference to the caller's list, so the list must outlive the calls made on the
    // store.
    explicit RecordingStore(std::vector<std::string>& log) : calls_(log) {}
    const platform::StoreValue* Find(std::string_view key) const override { return values_.Find(key); }
    const platform::StoreEntries& Entries() const override { return values_.Entries(); }
    // Logs the key without its value: the test needs only the order of the writes.
    void Set(std::string_view key, platform::StoreValue value) override {
        calls_.push_back("set " + std::string(key));
        values_.Set(key, std::move(value));
    }
    void DeleteKey(std::string_view key) override { values_.DeleteKey(key); }
    void DeleteAll() override { values_.DeleteAll(); }
    bool Flush() override { return true; }
    // Holding is only recorded; values still go straight to the memory store.
    void HoldWrites() override { calls_.push_back("hold"); }
    void ReleaseWrites() override { calls_.push_back("release"); }

private:
    std::vector<std::string>& calls_;
    platform::MemoryStore values_;
};

TEST_F(LevelRewardsTest, TheClaimPaysAndAdvancesInOneStoreWrite) {
    SetStore(keys::Level, 1);
    IKControll& controller = rig.Prepare();
    rig.Build();
    std::vector<std::string> calls;
    // Installed after Build, so writes made by the first load are not in the list. The new store
    // starts empty, which does not matter here, as only key names and their order are compared.
    platform::ProgressStore::Install(std::make_unique<RecordingStore>(calls));
    controller.GiveReward();
    const auto hold = std::find(calls.begin(), calls.end(), "hold");
    const auto release = std::find(calls.begin(), calls.end(), "release");
    ASSERT_NE(hold, calls.end());
    ASSERT_NE(release, calls.end());
    for (const char* write : {"set Money", "set Level", "set LoadMisson"}) {
        const auto at = std::find(calls.begin(), calls.end(), write);
        // A key never written gives calls.end(), which is not before the release, so a missing
        // write fails too.
        EXPECT_TRUE(at > hold && at < release) << write;
    }
}

TEST_F(LevelRewardsTest, TheOpenWorldFollowsTheLevelsTheRemoteRuleNames) {
    struct Case {
        int rule, won;
        bool world;
    };
    // Each rule is tried on both sides where it has two: rule 1 accepts level 1 and refuses 2,
    // rule 2 accepts 5 and refuses 6. Rule 3 refuses level 1.
    for (const Case& c : {Case{0, 2, true}, Case{1, 1, true}, Case{1, 2, false}, Case{2, 5, true}, Case{2, 6, false},
                          Case{3, 1, false}}) {
        FreshWorld();
        ControllerRig fresh;
        SetStore(keys::Level, c.won);
        IKControll& controller = fresh.Build();
        // Set after Build, just before the direct call that reads it.
        controller.MetaAfterLevel = c.rule;
        controller.ShouldShowMetaWorldAfterLevel();
        EXPECT_EQ(controller.showWorld, c.world) << c.rule << " " << c.won;
    }
}

TEST_F(LevelRewardsTest, TheRateUsPromptComesAfterTheThirdAndEveryTenthNormalLevelAndHoldsTheOffer) {
    struct Case {
        int level, rated, meta;
        bool prompt;
    };
    // Stored levels count from zero, so 2, 9 and 19 are the third, tenth and twentieth level. The
    // last three cases each break one condition: the fourth level, a player who has rated, and a
    // meta level.
    for (const Case& c : {Case{2, 0, -1, true}, Case{9, 0, -1, true}, Case{19, 0, -1, true}, Case{3, 0, -1, false},
                          Case{2, 1, -1, false}, Case{9, 0, 3, false}}) {
        FreshWorld();
        ControllerRig fresh;
        SetStore(keys::Level, c.level);
        SetStore(keys::Rated, c.rated);
        SetStore(keys::MetaLevel, c.meta);
        SetStore(keys::CharacterUnlockIndex, 0);  // this win completes the first character
        IKControll& controller = fresh.Prepare();
        controller.rewardCharactersUnlockIndexNew = {1};
        fresh.Build();
        controller.LevelComplete();
        Run(4.5f);
        EXPECT_EQ(controller.RateUsPanel->activeSelf(), c.prompt) << c.level;
        EXPECT_EQ(controller.rateUsOnSpecialReward, c.prompt) << c.level;
        // The same win earns a character offer in every case, so the offer is either shown at once
        // or held behind the prompt, never both.
        EXPECT_EQ(controller.SpecialRewardPanal->activeSelf(), !c.prompt) << c.level;
    }
}

// Rating on the prompt hands the held-back offer over when the panel closes and marks the
// player as having rated.
TEST_F(LevelRewardsTest, ARatingShowsTheHeldBackOfferAndMarksThePlayerRated) {
    // One rating below kStoreReviewFrom, where the panel waits for the feedback form, and one that
    // closes the panel by itself.
    for (int stars : {2, 5}) {
        FreshWorld();
        ControllerRig fresh;
        // Stored 9 is the tenth level, which brings the prompt; counter 0 makes the same win
        // complete a character.
        SetStore(keys::Level, 9);
        SetStore(keys::CharacterUnlockIndex, 0);
        IKControll& controller = fresh.Prepare();
        controller.rewardCharactersUnlockIndexNew = {1};
        fresh.Build();
        auto* rate = platform::GameObject::Create("RateUsFlow")->AddComponent<RateUs>();
        // RateUs must close the very panel the controller opened, or the held-back offer would not
        // follow.
        rate->RateUsPanel = controller.RateUsPanel;
        controller.LevelComplete();
        Run(4.5f);
        ASSERT_TRUE(controller.RateUsPanel->activeSelf()) << stars;
        rate->Rate(stars);
        if (stars < RateUs::kStoreReviewFrom) rate->HidePanel();  // the feedback form's close button
        EXPECT_FALSE(controller.RateUsPanel->activeSelf()) << stars;
        EXPECT_TRUE(controller.SpecialRewardPanal->activeSelf()) << stars;
        EXPECT_EQ(Store(keys::Rated), 1) << stars;  // the prompt's table shows "Rated" 1 asks no more
    }
}

TEST_F(LevelRewardsTest, TheOfferedCharacterIsUnlockedSelectedAndPlacedInTheLevel) {
    IKControll& controller = rig.Prepare();
    // Repeats the first character so that index 1 exists to be offered.
    controller.playersNew.push_back(controller.playersNew.front());
    rig.Build();
    // The offer is set up by hand, without playing the two wins that would lead to it.
    controller.specialRewardIndex = 1;
    controller.SpecialRewardPanal->SetActive(true);
    // Kept only to compare addresses: the call below replaces the player, so this pointer must not
    // be dereferenced afterwards.
    const platform::GameObject* before = controller.player.get();
    controller.GetSpecialReward();
    EXPECT_EQ(Store(keys::PlayerUnlock(1)), 1);
    EXPECT_EQ(Store(keys::Player), 1);
    EXPECT_NE(controller.player.get(), before);
    EXPECT_FALSE(controller.SpecialRewardPanal->activeSelf());
}

}  // namespace
}  // namespace game::test
