// The characters of the real main scene: every per-character table lists the same
// characters in the same order, the reward table offers each character but the first
// once, the gift the reward reveals fill up opens once, pays once and locks again, and a
// character taken on the win panel leaves the level to claim and plays the next one.
#include "LevelPlayFixture.h"

#include "shell/StoreKeys.h"
#include "core/VSScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <set>

namespace game::test {
namespace {

using platform::GameObject;

class CharacterRosterTest : public LevelPlayFixture {
protected:
    // A won level with its reveal to the end and the offers over the win panel closed.
    void Win(IKControll& controller) {
        Tap(Find("StartButton"));
        controller.LevelComplete();
        Run(4.5f);
        for (const auto& panel : {controller.RateUsPanel, controller.SpecialRewardPanal})
            if (panel && panel->activeSelf()) Tap(panel->transform().Find("Close")->gameObject());
    }

    // The 1x claim and its coin flight, which loads the next level.
    void Claim() {
        Tap(Find("SingleReward"));
        Run(3.0f);
    }
};

TEST_F(CharacterRosterTest, EveryCharacterTableListsTheSameCharactersInOrder) {
    IKControll& controller = LoadMainMenu();
    const auto* versus = controller.VSScreenPanal->GetComponent<VSScreen>();
    ASSERT_NE(versus, nullptr);
    const size_t count = controller.playersNew.size();
    EXPECT_GE(count, 4u);
    ASSERT_EQ(versus->characters.size(), count);
    ASSERT_EQ(controller.rewardSpritesHalfBodyNew.size(), count);
    ASSERT_EQ(controller.rewardCharacters3DNew.size(), count);
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(controller.playersNew[i] && controller.rewardCharacters3DNew[i]);
        EXPECT_EQ(controller.rewardCharacters3DNew[i]->name, controller.playersNew[i]->name)
            << "the offer panel names the character it gives";
        ASSERT_TRUE(versus->characters[i] && controller.rewardSpritesHalfBodyNew[i]);
        EXPECT_EQ(versus->characters[i]->name, controller.rewardSpritesHalfBodyNew[i]->name);
        EXPECT_EQ(versus->characters[i]->shape, platform::Sprite::Shape::Picture);
    }
    std::set<int> offered;
    for (int character : controller.rewardCharactersUnlockIndexNew) {
        EXPECT_TRUE(character >= 1 && size_t(character) < count) << character << " is no character to win";
        EXPECT_TRUE(offered.insert(character).second) << character << " is offered twice";
    }
    EXPECT_EQ(offered.size(), count - 1) << "every character but the one a new player starts with is won";
}

TEST_F(CharacterRosterTest, TheFullGiftBarOpensTheGiftForOnePaymentAndTheNextRoundLocksItAgain) {
    IKControll& controller = LoadMainMenu();
    Frames(2);
    GameObject& gift = *controller.LevelCompleteGiftImage;
    auto* button = gift.GetComponent<platform::Button>();
    ASSERT_NE(button, nullptr);
    for (float fill : {0.3f, 0.575f}) {
        Win(controller);
        EXPECT_EQ(controller.LevelCompleteFill->fillAmount(), fill);
        EXPECT_FALSE(button->interactable);
        Claim();
    }
    Win(controller);
    EXPECT_EQ(controller.LevelCompleteFill->fillAmount(), 1.0f);
    ASSERT_TRUE(button->interactable);

    const int before = Store(keys::Money);
    Tap(gift);
    EXPECT_EQ(Store(keys::Money), before + IKControll::kAddMoneyButton);
    EXPECT_FALSE(gift.activeSelf()) << "an opened gift is gone";
    GameObject* coins = GameObject::Find("GiftCoins");
    ASSERT_NE(coins, nullptr) << "the gift's coins fly to the counter";
    Tap(gift);  // where the gift was
    EXPECT_EQ(Store(keys::Money), before + IKControll::kAddMoneyButton);
    Run(2.5f);
    EXPECT_FALSE(coins->activeSelf());

    Claim();
    EXPECT_TRUE(gift.activeSelf());
    Win(controller);
    EXPECT_EQ(controller.LevelCompleteFill->fillAmount(), 0.3f);
    EXPECT_FALSE(button->interactable);
    for (const auto& e : platform::Log::Records("error")) ADD_FAILURE() << e.dump();
}

TEST_F(CharacterRosterTest, TheTakenRewardCharacterLeavesTheClaimOpenAndPlaysTheNextLevel) {
    IKControll& controller = LoadMainMenu();
    Frames(2);
    Win(controller);
    Claim();
    Tap(Find("StartButton"));
    const platform::Vector3 finish(0.0f, 0.0f, 40.0f);  // where the winner celebrates, in the camera's view
    controller.player->transform().SetPosition(finish);
    controller.playerAnimator->SetInteger("Action", 10);
    controller.LevelComplete();
    Run(4.5f);
    ASSERT_TRUE(controller.SpecialRewardPanal->activeSelf());
    EXPECT_EQ(controller.SpecialRewardNameText->text, "Heroine");
    const platform::Vector3 stood = controller.player->transform().position();

    controller.GetSpecialReward();  // what the offer's video pays
    EXPECT_FALSE(controller.SpecialRewardPanal->activeSelf());
    EXPECT_EQ(Store(keys::Player), 1);
    EXPECT_LT(platform::Vector3::Distance(controller.player->transform().position(), stood), 0.01f)
        << "the new character stands where the winner stood, not back on the start line";
    EXPECT_EQ(controller.playerAnimator->GetInteger("Action"), 10);
    Run(0.5f);
    Claim();
    EXPECT_EQ(Store(keys::Level), 2) << "the claim buttons are still there after the offer";
    ASSERT_TRUE(controller.player);
    EXPECT_EQ(controller.player->name, controller.playersNew[1]->name);
}

}  // namespace
}  // namespace game::test
