// Powers: a pick-up's offer (the game waits, its replacement task, the video it asks for),
// each power reward code paying its power once with its props, a power throwing a one-hit
// opponent five times as hard, the power show freezing and releasing the opponents, and
// the countdown that asks for its video by itself while the game stands still.
#include "character/Cameralook.h"
#include "combat/FighterControl.h"
#include "hurdles/PlayerPowers.h"
#include "hurdles/PowerPickup.h"
#include "hurdles/TryNewPowerPanel.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "services/Data_Corvane.h"
#include "tests/hurdles/HurdlesFixture.h"

namespace game::test {
namespace {

class PowersTest : public HurdlesFixture {
protected:
    // Compares the whole text of a record, where the fixture's Said accepts a part of a line and
    // counts matches. A record without a "text" entry reads as an empty string.
    static bool Dev(const std::string& text) {
        for (const auto& r : platform::Log::Records("dev"))
            if (r.value("text", std::string()) == text) return true;
        return false;
    }
    // Adds one for each object whose own active flag is set, whatever its parents' state. An empty
    // reference counts as zero, so a total equal to the list's size also proves that no entry is
    // empty.
    static int ShownCount(const CharacterAnimationTrigger::Objects& objects) {
        int n = 0;
        for (const auto& o : objects) n += o && o->activeSelf();
        return n;
    }
};

TEST_F(PowersTest, APickUpPausesTheGameBehindItsOfferAndAsksForItsPowersVideo) {
    IKControll& game = Load("PowerStone");
    PowerPickup& pickup = One<PowerPickup>();
    // A copy taken before the touch, since the touch is what could replace the extra task.
    const std::string extraBefore = game.levelManager->extraTask.taskName;
    // The trigger is called directly, so the character need not run to the pick-up. The root
    // collider counts here, although it never counts for a hurdle's strike.
    pickup.OnTriggerEnter(Root(game));
    auto& panel = *game.TryPowerPanel->GetComponent<TryNewPowerPanel>();
    ASSERT_TRUE(game.TryPowerPanel->activeSelf());
    EXPECT_FLOAT_EQ(platform::Time::timeScale, 0.0f);
    EXPECT_FALSE(game.GameplayCanvas->activeSelf());
    EXPECT_FALSE(pickup.gameObject().activeSelf());
    EXPECT_EQ(panel.localPowerType, PowerType::Claws);
    EXPECT_EQ(panel.adNum, 23);
    for (const UiToActivate& ui : panel.AllUi)
        EXPECT_EQ(ui.objects.front()->activeSelf(), ui.powerType == PowerType::Claws) << int(ui.powerType);
    EXPECT_EQ(game.levelManager->extraTask.taskName, extraBefore) << "no replacement task: the extra task stays";
    panel.OnPressingGetPowerUp();
    EXPECT_EQ(Data_Corvane::WatchVideoIndex, 23);
    EXPECT_TRUE(Dev("use_powerClaws"));
    // Closing the panel must itself restore the time scale and the canvas: both are checked
    // without a frame in between.
    game.TryPowerPanel->SetActive(false);  // declined: the game goes on
    EXPECT_FLOAT_EQ(platform::Time::timeScale, 1.0f);
    EXPECT_TRUE(game.GameplayCanvas->activeSelf());
}

TEST_F(PowersTest, APickUpWithAReplacementTaskHandsItToTheLevel) {
    IKControll& game = Load("PowerStone");
    PowerPickup& pickup = One<PowerPickup>();
    // The task and the power are set before the touch because the offer is built during it; with
    // the bat in place of the claws the panel asks for video 27, not 23.
    pickup.levelTask.taskName = "swing the bat";
    pickup.levelTask.taskObject = &pickup.gameObject();
    pickup.powerType = PowerType::BaseBallBat;
    pickup.OnTriggerEnter(Root(game));
    EXPECT_EQ(game.levelManager->extraTask.taskName, "swing the bat");
    EXPECT_EQ(game.TryPowerPanel->GetComponent<TryNewPowerPanel>()->adNum, 27);
}

// One video, one power: its show plays once, the hand props of its kind alone are shown.
TEST_F(PowersTest, EachPowerRewardCodeGrantsItsPowerOnce) {
    struct Case {
        int code;
        int claws, knuckles, springs;  // the hand props shown afterwards
    };
    for (const Case c : {Case{13, 0, 0, 0}, Case{17, 0, 0, 0}, Case{23, 2, 0, 0}, Case{24, 0, 2, 0}, Case{25, 0, 0, 2}}) {
        // Each code starts in a new world, so props shown for the previous code and its transcript
        // line cannot enter this one's counts.
        FreshWorld();
        IKControll& game = Load("HurdleLog");
        game.StartGame();
        Frames(2);
        // GiveReward takes no argument: the code to pay has to be in WatchVideoIndex before the
        // call.
        Data_Corvane::WatchVideoIndex = c.code;
        Data_Corvane::GiveReward();
        EXPECT_EQ(Data_Corvane::power, 5) << c.code;
        EXPECT_EQ(Said("power granted"), 1) << c.code;
        CharacterAnimationTrigger& character = *game.playerAnimController;
        EXPECT_EQ(ShownCount(character.Claws), c.claws) << c.code;
        EXPECT_EQ(ShownCount(character.Knuckles), c.knuckles) << c.code;
        EXPECT_EQ(ShownCount(character.springThings), c.springs) << c.code;
        EXPECT_FLOAT_EQ(game.playerAnimator->speed, 0.0f) << "the character freezes in its glow";
        EXPECT_TRUE(character.PowerParticles->activeSelf());
        // Two seconds outlast the show. The transcript is counted again afterwards to prove that
        // the show's end grants nothing a second time.
        Run(2.0f);
        EXPECT_FLOAT_EQ(game.playerAnimator->speed, 1.0f) << c.code;
        EXPECT_EQ(ShownCount(character.powers), int(character.powers.size())) << "the power props " << c.code;
        EXPECT_FALSE(character.PowerParticles->activeSelf());
        EXPECT_EQ(Said("power granted"), 1) << c.code;
    }
}

TEST_F(PowersTest, APowerThrowsAOneHitOpponentFiveTimesAsHard) {
    float throwOf[2] = {};
    for (int i = 0; i < 2; ++i) {
        FreshWorld();
        IKControll& game = Load("Fight1");
        // The power is static, so each round sets its own value before the hit: 1 for the plain
        // throw, 5 for the powered one.
        Data_Corvane::power = i == 0 ? 1 : 5;
        FighterControl& thug = One<FighterControl>();
        platform::Rigidbody& bone = *thug.playerBone;
        thug.CheckTargetComplete(thug.transform().position(), game.bonesIks[size_t(IKType::rightHand)]->gameObject());
        Frames(1);
        const platform::Vector3 v = bone.velocity();
        // The vertical part is dropped so that rising or falling does not blur the comparison: a
        // velocity of (3, -2, 4) counts as 5.
        throwOf[i] = platform::Vector3(v.x, 0.0f, v.z).magnitude();
    }
    // Guards the division below, where a first throw near zero would make the ratio meaningless.
    // The tolerance accepts ratios from 4 to 6.
    ASSERT_GT(throwOf[0], 0.1f);
    // Five times the push; the joints share a little of it with the rest of the body.
    EXPECT_NEAR(throwOf[1] / throwOf[0], 5.0f, 1.0f);
}

TEST_F(PowersTest, ThePowerShowFreezesTheOpponentsAndReleasesThemAtHalfSpeed) {
    IKControll& game = Load("Fight2");
    game.StartGame();
    FighterControl& brute = One<FighterControl>();
    platform::Animator& moves = *brute.animator;
    ASSERT_TRUE(RunUntilHandOver(game, 10.0f));
    // Read before the show sets it to zero, as the release is measured against it: 1.0 would come
    // back as 0.5. At zero, frozen and released would look alike.
    const float speed = moves.GetFloat("AttackSpeed");
    ASSERT_GT(speed, 0.0f);
    game.GivePower();
    EXPECT_FLOAT_EQ(moves.GetFloat("AttackSpeed"), 0.0f);
    const platform::Transform& view = *game.cameraLook->targets[PlayerPowers::kPowerView];
    // The camera may aim at the view itself or at a direct child of it.
    EXPECT_TRUE(game.cameraLook->target.get() == &view || game.cameraLook->target->parent() == &view) << "the power view";
    Run(2.0f);
    EXPECT_FLOAT_EQ(moves.GetFloat("AttackSpeed"), speed * 0.5f);
    EXPECT_FLOAT_EQ(game.playerAnimator->speed, 1.0f);
    EXPECT_TRUE(game.GameplayCanvas->activeSelf());
}

TEST_F(PowersTest, TheCountdownAsksForTheGlovesVideoByItselfWhileTheGameStandsStill) {
    IKControll& game = Load("HurdleLog");
    game.StartGame();
    Frames(2);
    // Cleared because it is static: the 13 found later can then come only from the countdown.
    Data_Corvane::WatchVideoIndex = 0;
    game.OfferTryPower();
    EXPECT_FLOAT_EQ(platform::Time::timeScale, 0.0f);
    ASSERT_TRUE(game.TryPowerTimer->activeSelf());
    // The time scale is zero, so the countdown cannot depend on scaled time. The two runs add up
    // to 5.1 seconds, which places the request between 4.5 and 5.1.
    Run(4.5f);
    EXPECT_EQ(Data_Corvane::WatchVideoIndex, 0) << "still counting";
    Run(0.6f);
    EXPECT_EQ(Data_Corvane::WatchVideoIndex, 13);
    Run(2.0f);  // no video came: the game goes on
    EXPECT_FALSE(game.TryPowerTimer->activeSelf());
    EXPECT_FLOAT_EQ(platform::Time::timeScale, 1.0f);
}

}  // namespace
}  // namespace game::test
