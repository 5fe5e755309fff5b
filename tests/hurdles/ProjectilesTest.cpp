// Projectiles on their levels: harmless and harmful shots and what never counts, a shot
// that flies into its goal counted once, the lane's colour and the shot's speed, a shot
// without a target, and a stone that only rolls while the character pushes it.
#include "hurdles/Bullet.h"
#include "hurdles/BulletPath.h"
#include "core/LevelManager.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "tests/hurdles/HurdlesFixture.h"

namespace game::test {
namespace {

class ProjectilesTest : public HurdlesFixture {
protected:
    static Bullet& Shot() {
        for (Bullet* b : platform::FindObjectsOfType<Bullet>(true))
            if (!b->ImStone) return *b;
        throw std::runtime_error("no shot in the level");
    }
};

TEST_F(ProjectilesTest, OnlyAHarmfulShotOnABodyPartKnocksTheCharacterDown) {
    struct Case {
        const char* what;
        bool kills, byRoot, stone;
        bool hidden, fails;
    };
    for (const Case c : {Case{"a harmful shot", true, false, false, true, true},
                         Case{"a harmless shot", false, false, false, true, false},
                         Case{"the root collider", true, true, false, false, false},
                         Case{"a stone", true, false, true, false, false}}) {
        FreshWorld();
        IKControll& game = Load("ShooterDodge");
        StartToAction(game);
        Bullet& shot = Shot();
        shot.killThePlayer = c.kills;
        shot.ImStone = c.stone;
        shot.OnTriggerEnter(c.byRoot ? Root(game) : BodyPart(game));
        EXPECT_EQ(!shot.gameObject().activeSelf(), c.hidden) << c.what;
        EXPECT_EQ(game.toggles[5]->isOn(), !c.fails) << c.what;
        Run(1.2f);
        EXPECT_EQ(game.LevelFailPanal->activeSelf(), c.fails) << c.what;
    }
}

// The dodge in time: the jump completes first, the body parts are off and the shot is gone.
TEST_F(ProjectilesTest, AShotThatArrivesAfterTheActionCompletedIsHarmless) {
    IKControll& game = Load("ShooterDodge");
    StartToAction(game);
    ReachGoal(game, Goal(game));
    Run(10.0f);
    EXPECT_FALSE(game.LevelFailPanal->activeSelf());
    EXPECT_TRUE(game.LevelCompletePanal->activeSelf());
}

TEST_F(ProjectilesTest, AShotFlyingIntoTheGoalIsCountedOnceAndCompletesTheBlock) {
    IKControll& game = Load("ShooterDeflect");
    StartToAction(game);
    ActionIKTrigger& net = Goal(game);
    ReachGoal(game, net);  // both hands hold up the net: two of three
    EXPECT_FALSE(game.levelManager->TaskComplete);
    for (int frame = 0; frame < 900 && !game.levelManager->TaskComplete; ++frame) Frames(1);
    EXPECT_TRUE(game.levelManager->TaskComplete) << "the shot never reached the net";
    EXPECT_EQ(net.playerTriggers.size(), 3u);
    EXPECT_FALSE(Shot().gameObject().activeSelf());
    Run(10.0f);
    EXPECT_EQ(net.playerTriggers.size(), 3u);
    EXPECT_TRUE(game.LevelCompletePanal->activeSelf());
}

TEST_F(ProjectilesTest, TheLaneTurnsRedAndSlowsTheShotWhileABodyPartStandsInIt) {
    IKControll& game = Load("ShooterDeflect");
    StartToAction(game);
    BulletPath& lane = One<BulletPath>();
    Bullet& shot = Shot();
    platform::Collider& part = BodyPart(game);
    lane.OnTriggerExit(part);
    EXPECT_EQ(lane.meshRenderer->sharedMaterial(), lane.green);
    EXPECT_FLOAT_EQ(shot.speed, BulletPath::kFastShot);
    lane.OnTriggerStay(part);
    EXPECT_EQ(lane.meshRenderer->sharedMaterial(), lane.red);
    EXPECT_FLOAT_EQ(shot.speed, BulletPath::kSlowShot);
    lane.OnTriggerExit(Root(game));  // the root collider leaving changes nothing
    EXPECT_EQ(lane.meshRenderer->sharedMaterial(), lane.red);
    // Slow, the shot covers a unit a second.
    const platform::Vector3 from = shot.transform().position();
    Run(1.0f);
    EXPECT_NEAR((shot.transform().position() - from).magnitude(), 1.0f, 0.1f);
}

// A lane in a task with fewer than three end triggers (no shooter where it looks) only changes colour.
TEST_F(ProjectilesTest, ALaneWithoutAShooterInItsTaskOnlyChangesColour) {
    IKControll& game = Load("HurdleLog");
    StartToAction(game);
    ASSERT_LT(game.levelManager->actionEndTriggers.size(), BulletPath::kShooterEntry + 1);
    auto* lane = game.level->AddComponent<BulletPath>();
    lane->red = std::make_shared<platform::Material>();
    lane->meshRenderer = game.level->AddComponent<platform::MeshRenderer>();
    lane->OnTriggerEnter(BodyPart(game));
    EXPECT_EQ(lane->meshRenderer->sharedMaterial(), lane->red);
}

// A shot bound to push the character (scene data's Push): carried to the get-up point within half a
// second, back to its run, and half a second later the exchange starts over (the same task again).
TEST_F(ProjectilesTest, APushingShotCarriesTheCharacterAndTheExchangeStartsOver) {
    IKControll& game = Load("ShooterDodge");
    StartToAction(game);
    Bullet& shot = Shot();
    platform::Transform& getUp = One<LevelManager>().playerPosition->transform();
    const int task = game.levelManager->taskIndex;
    shot.Push(&getUp);
    shot.Push(&getUp);  // a second push while carrying does nothing more
    Run(0.55f);  // then it runs on from there
    EXPECT_NEAR(game.playerTransform->position().z, getUp.position().z, 0.3f);
    EXPECT_EQ(game.playerAnimator->GetInteger("Action"), 0);
    EXPECT_FALSE(shot.movedPlayer);
    Run(0.6f);
    EXPECT_EQ(game.levelManager->taskIndex, task);
    EXPECT_FALSE(game.levelManager->TaskComplete);
    EXPECT_FALSE(game.LevelFailPanal->activeSelf());
}

TEST_F(ProjectilesTest, AShotWithoutATargetStaysWhereItIs) {
    IKControll& game = Load("ShooterDodge");
    StartToAction(game);
    Bullet& shot = Shot();
    shot.target = nullptr;
    const platform::Vector3 at = shot.transform().position();
    Run(1.0f);
    EXPECT_EQ(shot.transform().position(), at);
}

TEST_F(ProjectilesTest, TheStoneRollsForwardOnlyWhileThePlayerPushesIt) {
    IKControll& game = Load("PowerStone");
    Bullet& stone = One<Bullet>();
    ASSERT_TRUE(stone.ImStone);
    Frames(1);
    const float z = stone.transform().position().z;
    stone.OnTriggerStay(*game.bonesIks[size_t(IKType::leftHand)]->GetComponent<platform::Collider>());
    EXPECT_NEAR(stone.transform().position().z - z, platform::Time::deltaTime * Bullet::kStoneSpeed, 1e-5f);
    stone.OnTriggerStay(*One<ActionIKTrigger>().GetComponent<platform::Collider>());  // not the character
    EXPECT_NEAR(stone.transform().position().z - z, platform::Time::deltaTime * Bullet::kStoneSpeed, 1e-5f);
    stone.OnTriggerEnter(BodyPart(game));
    EXPECT_TRUE(game.toggles[5]->isOn());
}

}  // namespace
}  // namespace game::test
