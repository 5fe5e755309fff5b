// Bowling in the real main scene: the pins a few fixed launches knock down (the same pins
// every run for one seed), the attempt labels and markers over the three attempts, and a
// second entry into the pins' volume that ends no second attempt, a restart from the pause
// panel that starts again at the first attempt; the arrow's swing the shorter way round.
#include "core/IKControll.h"
#include "meta/BowlingBall.h"
#include "meta/BowlingEffect.h"
#include "meta/UIManager.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Objects.h"
#include "shell/StoreKeys.h"
#include "tests/core/LevelPlayFixture.h"
#include "tests/meta/MetaTestWorld.h"

#include <gtest/gtest.h>

#include <string>

using namespace game;
using namespace game::test;

namespace {

class BowlingLevel : public LevelPlayFixture {
protected:
    static constexpr int kBowling = 20;
    static constexpr float kTour = 7.0f;   // the camera's tour of the lane, with a margin
    static constexpr float kRoll = 2.5f;   // from the shot until the pins have fallen
    static constexpr float kEnd = 3.0f;    // and on until the attempt has ended

    void Load(std::uint32_t seed) {
        platform::Random::InitState(seed);
        SetStore(keys::BonusLevel, 1);
        keys::MetaLevel.Set(kBowling);
        LoadMainMenu();
        Run(kTour);
        Tap(Find("StartButton"));
        Frames(2);
    }

    static BowlingBall& Ball() { return *BowlingBall::Instance(); }
    static UIManager& Ui() { return *UIManager::Instance(); }

    // The arrow held at `yaw` degrees and the shoot button pressed.
    void Shoot(float yaw) {
        BowlingArrow& arrow = *Ball().arrow;
        arrow.shouldStop = true;
        arrow.transform().SetLocalEulerAngles(platform::Vector3(0.0f, yaw, 0.0f));
        Frames(1);
        Tap(Ui().bowlingUi.shootBtn->gameObject());
    }

    int PinsDownAfterShot(float yaw) {
        Shoot(yaw);
        Run(kRoll);
        return platform::FindObjectOfType<BowlingEffect>()->PinsDown();
    }
};

}  // namespace

TEST_F(BowlingLevel, AFixedLaunchKnocksDownTheSamePinsEveryRun) {
    const struct {
        float yaw;
        int down;
    } cases[] = {{0.0f, 9}, {1.5f, 3}, {-3.5f, 0}};
    for (const auto& c : cases) {
        int first = -1;
        for (int run = 0; run < 2; ++run) {
            FreshWorld();
            Load(7);
            const int down = PinsDownAfterShot(c.yaw);
            if (run == 0) first = down;
            EXPECT_EQ(down, first) << "yaw " << c.yaw << ": the same pins again";
        }
        EXPECT_EQ(first, c.down) << "yaw " << c.yaw;
    }
}

TEST_F(BowlingLevel, ThreeAttemptsAreLabelledMarkedAndEndInOneWin) {
    Load(7);
    std::vector<std::string> labels;
    for (int attempt = 0; attempt < 3; ++attempt) {
        labels.push_back(Ui().bowlingUi.attemptsTxt->text);
        Shoot(0.0f);
        Run(kRoll);
        // The ball met again with the pins' volume: still one attempt ending.
        platform::GameObject* goal = platform::GameObject::Find("PinsGoal");
        ASSERT_NE(goal, nullptr);
        Ball().OnTriggerEnter(*goal->GetComponent<platform::BoxCollider>());
        Run(kEnd);
        if (attempt < 2) {
            EXPECT_EQ(BowlingBall::attempts, attempt + 1) << "one attempt ended";
            Run(kTour);  // the next attempt's tour, then it starts by itself
            for (int i = 0; i <= attempt; ++i) EXPECT_TRUE(Ui().bowlingUi.pins[size_t(i)]->activeSelf()) << i;
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"ATTEMPT: 1", "ATTEMPT: 2", "FINAL ATTEMPT"}));
    EXPECT_EQ(BowlingBall::attempts, 0);
    EXPECT_TRUE(IKControll::instance->LevelCompletePanal->activeSelf());
}

class BowlingArrowWorld : public MetaTestWorld {};

TEST_F(BowlingArrowWorld, TheArrowHeadsForItsLimitTheShorterWayRound) {
    platform::GameObject* go = platform::GameObject::Create("Arrow");
    BowlingArrow* arrow = go->AddComponent<BowlingArrow>();
    arrow->smoothSpeed = 10.0f;
    go->transform().SetLocalEulerAngles(platform::Vector3(0.0f, 350.0f, 0.0f));
    arrow->Swing(1.0f);  // heading for +20 from -10: through 0
    EXPECT_NEAR(platform::Mathf::DeltaAngle(go->transform().localEulerAngles().y, 0.0f), 0.0f, 0.01f);
    arrow->Swing(2.0f);
    EXPECT_NEAR(go->transform().localEulerAngles().y, 20.0f, 0.01f);
    EXPECT_FALSE(arrow->moveRight) << "at its limit it turns back";
}

TEST_F(BowlingLevel, ARestartFromThePausePanelMidwayStartsBowlingAgainAtTheFirstAttempt) {
    Load(7);
    Shoot(0.0f);
    Run(kRoll + kEnd);
    ASSERT_EQ(BowlingBall::attempts, 1);
    IKControll::instance->PauseRestart();
    Run(1.0f);
    ASSERT_NE(BowlingBall::Instance(), nullptr);
    EXPECT_EQ(BowlingBall::attempts, 0);
    for (const auto& marker : Ui().bowlingUi.pins) EXPECT_FALSE(marker->activeSelf());
}
