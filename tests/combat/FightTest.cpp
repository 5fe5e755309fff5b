// Fights on the real main scene and its fight levels: the hit rules of an opponent with
// and without health (Fight2's brute, Fight1's thug, Fight4's suit lady), the gender read
// from an opponent's child names, a late player whose character the opponent's blow
// knocks down (the level fails, and a retry with the built-in player wins it).
#include "app/AutoPlayer.h"
#include "combat/FighterControl.h"
#include "combat/FighterWeapon.h"
#include "combat/HealthController.h"
#include "tests/core/LevelPlayFixture.h"
#include "tests/support/Catalogue.h"

#include "character/IkTargetMove.h"
#include "character/PlayerIKSetup.h"
#include "character/TriggerEvent.h"
#include "platform/physics/Collider.h"

namespace game::test {
namespace {

// Catalogue indexes of the fight levels.
const int kFight1 = CataloguePosition("Fight1");
const int kFight2 = CataloguePosition("Fight2");
const int kFight3 = CataloguePosition("Fight3");
const int kFight4 = CataloguePosition("Fight4");

class FightTest : public LevelPlayFixture {
protected:
    IKControll& LoadFight(int index) {
        SetStore(keys::Level, index);
        SetStore(keys::BonusLevel, 1);  // the bonus offer of a fight on every fourth level stays closed
        IKControll& game = LoadMainMenu();
        Frames(2);
        return game;
    }
    static FighterControl& Opponent() {
        auto* fighter = platform::FindObjectOfType<FighterControl>();
        EXPECT_NE(fighter, nullptr);
        return *fighter;
    }
    // The character's fist touches the opponent.
    static void Hit(IKControll& game, FighterControl& fighter) {
        platform::GameObject& fist = game.bonesIks[size_t(IKType::rightHand)]->gameObject();
        fighter.CheckTargetComplete(fighter.transform().position(), fist);
    }
    static bool KnockedOut(const FighterControl& fighter) {
        return fighter.GetComponent<platform::Collider>()->isTrigger();
    }
    // Whether the game-analytics service got the progression event.
    static bool Reported(const std::string& progression) {
        for (const auto& r : Analytics("game-analytics"))
            if (r.contains("progression") && r["progression"][0] == progression) return true;
        return false;
    }
};

TEST_F(FightTest, AHundredHealthOpponentSurvivesThreeHitsAndTheFourthWins) {
    IKControll& game = LoadFight(kFight2);
    FighterControl& brute = Opponent();
    HealthController& health = *brute.healthController;
    for (int exchange = 0; exchange < 4; ++exchange) {
        Hit(game, brute);
        Hit(game, brute);  // a second contact in the same exchange does nothing
        EXPECT_FLOAT_EQ(health.Health, 75.0f - 25.0f * float(exchange)) << exchange;
        EXPECT_EQ(KnockedOut(brute), exchange == 3) << exchange;
        EXPECT_FLOAT_EQ(health.HealthFill->fillAmount(), health.Health / 100.0f);
        if (exchange < 3) {
            brute.CheckFightEnd();
            EXPECT_EQ(brute.attackIndex, exchange + 1);
            EXPECT_EQ(game.levelManager->taskIndex, exchange + 1);
            EXPECT_FALSE(brute.dead);
        }
    }
    Run(2.5f);
    EXPECT_TRUE(game.LevelCompletePanal->activeSelf());
}

// An opponent fought over more exchanges than its tables hold keeps its last move.
TEST_F(FightTest, MoveTablesPastTheirEndHoldTheirLastEntry) {
    LoadFight(kFight2);
    HealthController& health = *Opponent().healthController;
    health.movesIndexes = {1, 2};
    health.movesSpeeds = {};
    health.forces = {60, 90};
    EXPECT_EQ(health.MoveIndex(1), 2);
    EXPECT_EQ(health.MoveIndex(7), 2);
    EXPECT_EQ(health.MoveIndex(-1), 1);
    EXPECT_FLOAT_EQ(health.MoveSpeed(3), 0.0f);  // an empty table: no move
    EXPECT_FLOAT_EQ(health.ForceAt(4), 90.0f);
    EXPECT_EQ(health.MoveSound(9), health.moveSounds.back());
}

TEST_F(FightTest, AOneHitOpponentRightAfterABatBlowStands) {
    IKControll& game = LoadFight(kFight1);
    FighterControl& thug = Opponent();
    FighterWeapon::batCollided = true;
    Hit(game, thug);
    EXPECT_FALSE(KnockedOut(thug));
    EXPECT_FALSE(thug.dead);
    FighterWeapon::batCollided = false;
    Hit(game, thug);
    EXPECT_TRUE(KnockedOut(thug));
    EXPECT_EQ(game.levelManager->taskIndex, 1);  // the exchange ended: the next task
}

// A bat blow left pending when the level is loaded again must not save the next opponent.
TEST_F(FightTest, APendingBatBlowDoesNotOutliveAReload) {
    IKControll& game = LoadFight(kFight1);
    FighterWeapon::batCollided = true;
    game.Restart();
    Frames(2);
    FighterControl& thug = Opponent();
    Hit(game, thug);
    EXPECT_TRUE(KnockedOut(thug));
}

TEST_F(FightTest, DamagingBlowsPushTheCharacterUntilItsHealthIsGoneThenKnockItDown) {
    IKControll& game = LoadFight(kFight2);
    game.StartGame();
    FighterWeapon& fist = *Opponent().Weapon->GetComponent<FighterWeapon>();
    fist.damage = 40.0f;
    auto& health = *dynamic_cast<HealthController*>(game.playerHealthController.get());
    platform::Collider& body = *game.player->GetComponent<platform::Collider>();
    for (int blow = 1; blow <= 3; ++blow) {
        fist.OnTriggerEnter(body);
        EXPECT_FLOAT_EQ(health.Health, 100.0f - 40.0f * float(blow)) << blow;
        EXPECT_EQ(game.toggles[5]->isOn(), blow < 3) << blow;  // the third blow knocks it down
        Run(1.2f);
        EXPECT_EQ(game.LevelFailPanal->activeSelf(), blow == 3) << blow;
    }
}

TEST_F(FightTest, OutsideAFightLevelTheFirstBlowKnocksTheCharacterDownWhateverItsDamage) {
    IKControll& game = LoadFight(kFight2);
    game.StartGame();
    game.levelManager->vsLevel = false;  // an opponent in a task level
    FighterWeapon& fist = *Opponent().Weapon->GetComponent<FighterWeapon>();
    fist.damage = FighterWeapon::kNoDamage;
    const platform::Vector3 away = game.player->transform().position() - fist.transform().position();
    fist.OnTriggerEnter(*game.player->GetComponent<platform::Collider>());
    EXPECT_FALSE(game.toggles[5]->isOn());
    EXPECT_FALSE(FighterWeapon::batCollided);
    EXPECT_LT((game.playerIKSetup->forceDirection - away).magnitude(), 1e-4f);  // thrown away from the fist
    Run(1.2f);
    EXPECT_TRUE(game.LevelFailPanal->activeSelf());
}

TEST_F(FightTest, ABatBlowCarriesASlowCharacterToTheGetUpPointAndTheExchangeStartsAgain) {
    IKControll& game = LoadFight(kFight3);
    Tap(*platform::GameObject::Find("StartButton"));
    int frames = 0;
    while (!FighterWeapon::batCollided && frames++ < 600) Frames(1);
    ASSERT_TRUE(FighterWeapon::batCollided) << "the bat never landed";
    Run(0.5f);
    const platform::Transform& getUp = *Opponent().Weapon->GetComponent<FighterWeapon>()->getUpPoint[0];
    EXPECT_NEAR(game.playerTransform->position().z, getUp.position().z, 0.01f);
    Run(1.0f);
    EXPECT_FALSE(FighterWeapon::batCollided);  // the exchange started again
    EXPECT_FALSE(game.levelManager->TaskComplete);
    EXPECT_EQ(game.levelManager->taskIndex, 0);
    EXPECT_TRUE(game.toggles[5]->isOn());
    EXPECT_FALSE(game.LevelFailPanal->activeSelf());
}

// An event volume the granny lies in gives her bat the next get-up point, and is used up.
TEST_F(FightTest, AnEventVolumeMovesTheOpponentsWeaponToItsNextGetUpPoint) {
    LoadFight(kFight3);
    FighterControl& granny = Opponent();
    FighterWeapon& bat = *granny.Weapon->GetComponent<FighterWeapon>();
    const int before = bat.getUpNumber;
    platform::GameObject* volume = platform::GameObject::Create("GetUpVolume");
    auto* events = volume->AddComponent<TriggerEvent>();
    events->isTagTriggerInvoke = true;
    events->triggerTag = granny.gameObject().tag;
    events->tagTriggerEvent.AddPersistent(events, "ChangeGetUpPoint");
    events->OnTriggerEnter(*granny.GetComponent<platform::Collider>());
    EXPECT_EQ(bat.getUpNumber, before + 1);
    EXPECT_FALSE(volume->activeSelf());
}

TEST_F(FightTest, AContinueOnDeathOpponentFallsAndTheLevelGoesOn) {
    IKControll& game = LoadFight(kFight4);
    FighterControl& lady = Opponent();
    Hit(game, lady);
    lady.CheckFightEnd();
    Hit(game, lady);
    EXPECT_TRUE(KnockedOut(lady));
    EXPECT_EQ(game.levelManager->taskIndex, 2);  // the bag to punch after the fight
    Run(3.0f);
    EXPECT_FALSE(game.LevelCompletePanal->activeSelf());
}

TEST_F(FightTest, TheGenderComesFromTheShownChildNamesInAnyCase) {
    LoadFight(kFight1);
    FighterControl& fighter = Opponent();
    platform::GameObject& look = fighter.transform().GetChild(1)->gameObject();
    const struct {
        const char* name;
        bool shown;
        CharacterGenderType expected;
    } cases[] = {{"Thug", true, CharacterGenderType::Male},
                 {"GRANNY", true, CharacterGenderType::Female},
                 {"the suit LADY look", true, CharacterGenderType::Female},
                 {"Granny", false, CharacterGenderType::Male}};
    for (const auto& c : cases) {
        look.name = c.name;
        look.SetActive(c.shown);
        fighter.CheckCharacterGender();
        EXPECT_EQ(fighter.genderType, c.expected) << c.name;
    }
}

TEST_F(FightTest, DeathClipsOfTheOpponentsVoiceComeInTurn) {
    LoadFight(kFight1);
    FighterControl& thug = Opponent();
    const auto& male = thug.deathClipMale;
    ASSERT_EQ(male.size(), 2u);
    EXPECT_EQ(thug.DeathClip(), male[0]);
    EXPECT_EQ(thug.DeathClip(), male[1]);
    EXPECT_EQ(thug.DeathClip(), male[0]);  // round again
    thug.genderType = CharacterGenderType::Female;
    EXPECT_EQ(thug.DeathClip(), thug.deathClipFemale[1]);
    thug.deathClipFemale.clear();
    EXPECT_EQ(thug.DeathClip(), nullptr);  // an empty list gives none (the knock-out falls back to deathClip)
}

TEST_F(FightTest, TheVersusScreenShowsTheOpponentsPortraitAndName) {
    IKControll& game = LoadFight(kFight2);
    ASSERT_TRUE(game.VSScreenPanal->activeSelf());
    const FighterControl& brute = Opponent();
    EXPECT_EQ(platform::GameObject::Find("OpponentName")->GetComponent<platform::Text>()->text, "Brute");
    EXPECT_EQ(platform::GameObject::Find("Opponent")->GetComponent<platform::Image>()->sprite, brute.FighterSprite);
    Tap(*platform::GameObject::Find("StartButton"));
    EXPECT_FALSE(game.VSScreenPanal->activeSelf());
}

TEST_F(FightTest, TheGenderIsDecidedTwoSecondsAfterTheOpponentWakes) {
    LoadFight(kFight4);
    FighterControl& lady = Opponent();
    EXPECT_EQ(lady.genderType, CharacterGenderType::Male);
    Run(2.1f);
    EXPECT_EQ(lady.genderType, CharacterGenderType::Female);
}

// A player who never drags: the opponent's blow lands, the character goes down as a
// ragdoll and the level fails a second later; a retry played in time wins it.
TEST_F(FightTest, ALatePlayerIsKnockedDownAndTheRetryWins) {
    IKControll& game = LoadFight(kFight1);
    Tap(*platform::GameObject::Find("StartButton"));
    Run(8.0f);
    ASSERT_TRUE(game.LevelFailPanal->activeSelf());
    EXPECT_FALSE(game.toggles[5]->isOn());
    EXPECT_TRUE(game.GameEnd);
    EXPECT_FALSE(Opponent().dead);
    EXPECT_TRUE(Reported("Level_5_Game_Fail"));
    EXPECT_FALSE(Reported("Level_5_Game_Complete"));

    SetStore(keys::BonusLevel, 1);  // the retry too comes without the bonus offer (the player would take it)
    game.Restart();
    platform::Input::SetSource(std::make_unique<AutoPlayer>());
    Run(20.0f);
    EXPECT_TRUE(Reported("Level_5_Game_Complete"));
    EXPECT_EQ(Store(keys::Level), kFight1 + 1);  // won and claimed
}

}  // namespace
}  // namespace game::test
