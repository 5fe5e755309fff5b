// Hurdles on their levels: the swinging log touched before and after the action
// completes (only body parts count, and a strike's slow motion ends with the level), the
// second chance that carries the character back, a push-less collapse, and the glass
// wall that breaks, shows its own camera and wins the level.
#include "character/Cameralook.h"
#include "hurdles/AttackingHurdle.h"
#include "hurdles/ExtraHurdle.h"
#include "hurdles/PowerPickup.h"
#include "platform/camera/Camera.h"
#include "platform/core/Time.h"
#include "platform/ik/FullBodyBipedIK.h"
#include "platform/physics/Rigidbody.h"
#include "tests/hurdles/HurdlesFixture.h"

namespace game::test {
namespace {

class HurdlesTest : public HurdlesFixture {};

// Whoever touches the log, when: the root collider never counts, a body part does until
// the action completes (then the body parts are off and the log sweeps through harmlessly).
TEST_F(HurdlesTest, TheLogFailsTheLevelOnlyWhenItReachesABodyPartBeforeTheActionCompletes) {
    struct Case {
        const char* what;
        bool completeFirst;  // the player completes the action before the log comes
        bool byRoot;         // the touch comes from the root collider ("Player")
        bool fails;
    };
    for (const Case c : {Case{"a late player", false, false, true}, Case{"the root collider", false, true, false},
                         Case{"a player in time", true, false, false}}) {
        FreshWorld();
        IKControll& game = Load("HurdleLog");
        StartToAction(game);
        AttackingHurdle& log = One<AttackingHurdle>();
        if (c.byRoot) {
            log.OnTriggerEnter(Root(game));
            EXPECT_FALSE(log.hit) << c.what;
            continue;
        }
        if (c.completeFirst) ReachGoal(game, Goal(game));
        Run(5.0f);  // the log reaches the character's place after about three seconds
        EXPECT_EQ(log.hit, c.fails) << c.what;
        EXPECT_EQ(game.toggles[5]->isOn(), !c.fails) << c.what;
        if (!c.fails) continue;
        EXPECT_FLOAT_EQ(platform::Time::timeScale, AttackingHurdle::kSlowMotion) << "slow motion until the panel";
        Run(1.0f);  // one game second at a quarter of the speed: four more seconds of frames
        Run(3.0f);
        ASSERT_TRUE(game.LevelFailPanal->activeSelf()) << c.what;
        EXPECT_FLOAT_EQ(platform::Time::timeScale, 1.0f) << "the fail panel runs at full speed";
        EXPECT_TRUE(game.GameEnd);
    }
}

TEST_F(HurdlesTest, TheSecondChanceCarriesTheCharacterToTheStandingPointAndTheActionIsTriedAgain) {
    IKControll& game = Load("HurdleSecondChance");
    StartToAction(game);
    AttackingHurdle& log = One<AttackingHurdle>();
    const int before = AttackingHurdle::chancesGiven;
    for (int frame = 0; frame < 600 && AttackingHurdle::chancesGiven == before; ++frame) Frames(1);
    ASSERT_EQ(AttackingHurdle::chancesGiven, before + 1) << "the log never struck";
    EXPECT_FALSE(log.GetComponent<platform::Collider>()->enabled());
    Run(1.25f);  // the carry takes at most 1.2 seconds; then the character runs on from there
    EXPECT_NEAR(game.playerTransform->position().z, log.standingPoint->position().z, 0.3f);
    EXPECT_TRUE(log.GetComponent<platform::Collider>()->enabled());
    EXPECT_FALSE(log.hit);
    EXPECT_TRUE(game.toggles[5]->isOn());
    // The character runs into the action again and this time the player is in time.
    ASSERT_TRUE(RunUntilHandOver(game));
    ReachGoal(game, Goal(game));
    Run(12.0f);
    EXPECT_FALSE(game.LevelFailPanal->activeSelf());
    EXPECT_TRUE(game.LevelCompletePanal->activeSelf());
}

TEST_F(HurdlesTest, WithoutAPushTheCharacterCollapsesWhereItStands) {
    IKControll& game = Load("HurdleLog");
    StartToAction(game);
    AttackingHurdle& log = One<AttackingHurdle>();
    log.force = 0;
    log.OnTriggerEnter(BodyPart(game));
    EXPECT_FALSE(game.playerAnimator->enabled());
    EXPECT_FALSE(game.playerIK->enabled());
    EXPECT_FALSE(game.toggles[5]->isOn());
}

TEST_F(HurdlesTest, TheGlassWallBreaksWithTheSharedSoundShowsItsCameraAndWinsTheLevel) {
    IKControll& game = Load("HurdleGlassWall");
    One<PowerPickup>().gameObject().SetActive(false);  // no power offer on the way
    ExtraHurdle& wall = One<ExtraHurdle>();
    wall.StartAnim(0);
    EXPECT_FLOAT_EQ(wall.enableAnim->speed, 0.0f);
    wall.StartAnim(1);
    StartToAction(game);
    ReachGoal(game, Goal(game));
    EXPECT_TRUE(wall.enableAnim->enabled()) << "the completed goal under the wall runs the wall's scene";
    platform::Camera* main = game.cameraLook->GetComponent<platform::Camera>();
    Run(0.5f);
    EXPECT_FALSE(main->enabled());
    EXPECT_TRUE(wall.sceneCamera->activeSelf());
    EXPECT_FALSE(game.StartGamePanal->activeSelf()) << "a scene during play brings no start panel";
    Run(1.5f);
    EXPECT_TRUE(main->enabled());
    for (const auto& piece : wall.GlassPieces) EXPECT_FALSE(piece->isKinematic()) << "the character ran through";
    EXPECT_FALSE(wall.GetComponent<platform::Collider>()->enabled());
    EXPECT_EQ(Said("the glass breaks"), 1);
    EXPECT_TRUE(game.GameEnd);
    Run(2.6f);
    EXPECT_TRUE(game.LevelCompletePanal->activeSelf());
}

// Before the level starts (an intro), handing the view back brings the start panel back.
TEST_F(HurdlesTest, AnIntroSceneHandsTheStartPanelBack) {
    IKControll& game = Load("HurdleGlassWall");
    ExtraHurdle& wall = One<ExtraHurdle>();
    ASSERT_TRUE(game.StartGamePanal->activeSelf());
    wall.SwitchCamera(0);
    EXPECT_FALSE(game.StartGamePanal->activeSelf());
    wall.SwitchCamera(1);
    EXPECT_TRUE(game.StartGamePanal->activeSelf());
    EXPECT_FALSE(wall.sceneCamera->activeSelf());
    wall.AlertPlayer();  // the character is called into the scene's pose
    EXPECT_TRUE(game.playerAnimator->GetBool("IsMetaGame"));
    EXPECT_EQ(game.playerAnimator->GetInteger("Action"), -1);
}

}  // namespace
}  // namespace game::test
