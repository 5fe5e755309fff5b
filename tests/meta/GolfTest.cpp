// Golf: the club's hit launches the ball on the arc that comes down on its aim (in the
// physics world, whatever the aim's distance, height and the launch angle); how far a
// shot reaches decides the portals it passes, the third winning the attempt with its
// yards; the yard counter's final text; and in the main scene the attempt count across
// the first attempt's own restart, a restart from the pause panel and a way back to the
// menu.
#include "core/IKControll.h"
#include "meta/GolfBall.h"
#include "meta/GolfBallDrag.h"
#include "meta/UIManager.h"
#include "platform/physics/Physics.h"
#include "shell/StoreKeys.h"
#include "tests/core/LevelPlayFixture.h"
#include "tests/meta/MetaTestWorld.h"

#include <gtest/gtest.h>

using namespace game;
using namespace game::test;
using platform::Vector3;

namespace {

class GolfWorld : public MetaTestWorld {
protected:
    // A golf ball resting at the origin, aimed at a point on the ground 30 units ahead.
    GolfBall& Ball(float force) {
        platform::GameObject* go = platform::GameObject::Create("GolfBall");
        go->transform().SetPosition(Vector3(0.0f, 0.3f, 0.0f));
        go->transform().SetLocalScale(Vector3(0.2f, 0.2f, 0.2f));
        auto* body = go->AddComponent<platform::Rigidbody>();
        body->SetKinematic(true);
        body->SetUseGravity(false);
        auto* sphere = go->AddComponent<platform::SphereCollider>();
        sphere->SetRadius(1.0f);
        sphere->SetTrigger(true);
        GolfBall* ball = go->AddComponent<GolfBall>();
        ball->target = &Point("Aim", Vector3(0.0f, 0.0f, 30.0f));
        ball->launchForce = force;
        ball->yardTxt = platform::GameObject::Create("YardLabel")->AddComponent<platform::Text>();
        return *ball;
    }

    // A "Goal" portal across the whole sky at depth z, above the ground a ball rolls on:
    // only how far the ball flies decides.
    static void Portal(float z) {
        platform::GameObject& portal = GoalVolume(Vector3(0.0f, 20.5f, z), Vector3(20.0f, 40.0f, 0.6f));
        portal.name = "Portal";
    }

    static void Ground() {
        platform::GameObject* ground = platform::GameObject::Create("Ground");
        ground->transform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        ground->AddComponent<platform::BoxCollider>()->SetSize(Vector3(40.0f, 1.0f, 200.0f));
    }

    // The character's club (a trigger under a "Player"-tagged root) put onto the ball.
    static void Club(const GolfBall& ball) {
        platform::GameObject* hero = platform::GameObject::Create("Hero");
        hero->tag = "Player";
        platform::GameObject* club = platform::GameObject::Create("Club");
        club->transform().SetParent(&hero->transform());
        club->transform().SetPosition(ball.transform().position());
        auto* body = club->AddComponent<platform::Rigidbody>();
        body->SetKinematic(true);
        auto* sphere = club->AddComponent<platform::SphereCollider>();
        sphere->SetRadius(0.2f);
        sphere->SetTrigger(true);
    }
};

// A free ball launched with the solved velocity (and the flight's drag), stepped by the
// physics until it comes down through its aim's height: how far it lands from the aim.
class LaunchWorld : public MetaTestWorld {
protected:
    float LandingMiss(Vector3 from, Vector3 aim, float angle) {
        platform::GameObject* go = platform::GameObject::Create("Ball");
        go->transform().SetPosition(from);
        auto* body = go->AddComponent<platform::Rigidbody>();
        go->AddComponent<platform::SphereCollider>()->SetRadius(0.05f);
        Frames(1);
        const float g = platform::Physics::gravity().magnitude();
        body->SetVelocity(GolfBall::LaunchVelocity(from, aim, angle, g, GolfBall::kFlightDrag, GolfBall::kGoodShot));
        body->SetDrag(GolfBall::kFlightDrag);
        Vector3 last = go->transform().position();
        for (int i = 0; i < 2000; ++i) {
            Frames(1);
            const Vector3 now = go->transform().position();
            if (now.y <= aim.y && last.y > aim.y && now.z > from.z) {
                const float k = (last.y - aim.y) / (last.y - now.y);
                return Vector3::Distance(Vector3::Lerp(last, now, k), aim);
            }
            last = now;
        }
        return 1e9f;
    }
};

}  // namespace

TEST_F(LaunchWorld, TheGoodShotComesDownOnItsAim) {
    const struct {
        Vector3 from, aim;
        float angle;
    } cases[] = {
        {{0, 0.3f, 0}, {0, 0, 30}, 45},         // golf's default launch angle
        {{0.5f, 1.2f, 0}, {0.5f, 0, 46}, 35},   // the golf level's tee and hole
        {{0, 1, 0}, {6, 3, 12}, 30},            // up and to the side
        {{0, 0.3f, 0}, {0, 0, 80}, 60},         // far and high
    };
    for (const auto& c : cases)
        EXPECT_LT(LandingMiss(c.from, c.aim, c.angle), 0.2f) << c.aim.x << " " << c.aim.z << " at " << c.angle;
}

TEST_F(GolfWorld, HowFarTheShotReachesDecidesThePortalsPassedAndTheWin) {
    const struct {
        float force;  // the pull-back bands of GolfBallDrag: green, yellow, red
        int portalsPassed;
        int attempts;
    } cases[] = {{0.6f, 3, 1}, {0.4f, 1, 0}, {0.2f, 0, 0}};
    for (const auto& c : cases) {
        NewWorld();
        NewEngine();
        GolfBall& ball = Ball(c.force);
        Ground();
        for (float z : {7.5f, 15.0f, 22.5f}) Portal(z);
        Frames(1);
        Club(ball);
        Run(6.0f);
        const int passed = ball.portalIdx + (GolfBall::attempts > 0 ? 1 : 0);
        EXPECT_EQ(passed, c.portalsPassed) << "force " << c.force;
        EXPECT_EQ(GolfBall::attempts, c.attempts) << "force " << c.force;
        if (c.attempts == 0) continue;
        EXPECT_TRUE(ball.rb->isKinematic()) << "the won ball stops";
        EXPECT_GE(ball.yards, 410.0f);
        EXPECT_LE(ball.yards, 449.0f);
        EXPECT_EQ(ball.yardTxt->text, GolfBall::YardsText(int(ball.yards))) << "the counter has rolled up";
    }
}

TEST_F(GolfWorld, ThePullBackDragsShareSetsTheShotsBand) {
    platform::GameObject* go = platform::GameObject::Create("Club");
    GolfBallDrag* drag = go->AddComponent<GolfBallDrag>();
    drag->m_clampVec.forward = 0.0f;
    drag->m_clampVec.backward = 2.0f;
    drag->OnEnable();  // the rest place and the full drag length, taken again with the box set
    const struct {
        float z, share, force;
    } cases[] = {{-1.6f, 80, 0.6f}, {-1.59f, 79.5f, 0.4f}, {-0.66f, 33, 0.4f}, {-0.64f, 32, 0.2f}, {-3.0f, 100, 0.6f}, {0.5f, 25, 0.2f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(drag->Percentage(c.z), c.share, 1e-3f) << c.z;
        EXPECT_FLOAT_EQ(drag->BandOf(drag->Percentage(c.z)).launchForce, c.force) << c.z;
    }
}

TEST(GolfYards, TheCounterShowsTheFirstThreeCharactersOfThePaddedYards) {
    const struct {
        int yards;
        const char* text;
    } cases[] = {{437, "437 YARDS"}, {1040, "104 YARDS"}, {7, "007 YARDS"}, {100, "100 YARDS"}};
    for (const auto& c : cases) EXPECT_EQ(GolfBall::YardsText(c.yards), c.text) << c.yards;
}

// The golf meta level in the real main scene.
class GolfLevel : public LevelPlayFixture {
protected:
    static constexpr int kGolf = 19;

    GolfBall& Ball() {
        GolfBall* ball = GolfBall::Instance();
        EXPECT_NE(ball, nullptr);
        return *ball;
    }

    // Loads golf, starts it, waits out the opening cut-scene and hits the ball with a club.
    IKControll& PlayFirstAttempt() {
        SetStore(keys::BonusLevel, 1);
        keys::MetaLevel.Set(kGolf);
        IKControll& game = LoadMainMenu();
        Run(0.5f);
        Tap(Find("StartButton"));
        Run(8.0f);  // the portals' tour and back
        HitBall();
        Run(7.0f);  // the flight, the win and the restart
        return game;
    }

    void HitBall() {
        platform::GameObject* hero = platform::GameObject::Create("Club");
        hero->tag = "Player";
        hero->transform().SetPosition(Ball().transform().position());
        auto* body = hero->AddComponent<platform::Rigidbody>();
        body->SetKinematic(true);
        auto* sphere = hero->AddComponent<platform::SphereCollider>();
        sphere->SetRadius(0.2f);
        sphere->SetTrigger(true);
        Frames(3);
        platform::Destroy(hero);
    }
};

TEST_F(GolfLevel, TheAttemptCountCarriesOnlyAcrossTheFirstAttemptsOwnRestart) {
    PlayFirstAttempt();
    EXPECT_EQ(GolfBall::attempts, 1);
    EXPECT_EQ(Ball().portalIdx, 0) << "a new ball";
    Run(1.5f);
    UIManager* ui = UIManager::Instance();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->golfUi.attemptsTxt->text, "ATTEMPT 2");
    EXPECT_TRUE(ui->golfUi.golfBalls[0]->activeSelf()) << "the first attempt is marked on the new panel";
    EXPECT_FALSE(ui->golfUi.golfBalls[1]->activeSelf());
}

TEST_F(GolfLevel, ARestartOrAWayBackMidwayStartsGolfAgainAtTheFirstAttempt) {
    const struct {
        const char* how;
        void (IKControll::*leave)();
        bool playedAgainFromTheMenu;
    } cases[] = {{"the pause panel's restart", &IKControll::PauseRestart, false},
                 {"back to the menu", &IKControll::OnPressingBackButton, true}};
    for (const auto& c : cases) {
        FreshWorld();
        IKControll& game = PlayFirstAttempt();
        ASSERT_EQ(GolfBall::attempts, 1) << c.how;
        (game.*c.leave)();
        Run(2.0f);
        if (c.playedAgainFromTheMenu) {
            keys::MetaLevel.Set(kGolf);
            LoadMainMenu();
        }
        Run(1.0f);
        ASSERT_NE(GolfBall::Instance(), nullptr) << c.how;
        EXPECT_EQ(GolfBall::attempts, 0) << c.how;
    }
}
