// The wedding: a guest stops the couple once (its trigger goes off), the character shows
// the guest's emotion while both face each other, and the couple walk on after the hold;
// only sideways drags steer; a coin pays only the character, through the wallet.
#include "tests/minigames/MiniGameFixture.h"

#include "economy/Wallet.h"
#include "minigames/PlayerFinder.h"
#include "minigames/WeddingHandling.h"
#include "platform/physics/Collider.h"

namespace game::test {
namespace {

class WeddingTest : public MiniGameFixture {
protected:
    static PlayerFinder* First(bool coin) {
        for (PlayerFinder* f : Level<WeddingHandling>().gameObject().GetComponentsInChildren<PlayerFinder>())
            if (f->imMoney == coin) return f;
        return nullptr;
    }
};

TEST_F(WeddingTest, AGuestStopsTheCoupleOnceForTheEmotionsHoldAndTheyWalkOn) {
    StartMiniGame("Wedding");
    WeddingHandling& wedding = Level<WeddingHandling>();
    ASSERT_TRUE(Until([&] { return wedding.keepWalking; }, 1.0f));

    // A mostly vertical drag moves nobody and keeps the drag's start.
    const float x = wedding.player->position().x;
    wedding.startTouchPosition = platform::Vector2(200, 200);
    wedding.DragTo(platform::Vector2(210, 300));
    EXPECT_FLOAT_EQ(wedding.player->position().x, x);
    EXPECT_EQ(wedding.startTouchPosition, platform::Vector2(200, 200));

    PlayerFinder* guest = First(false);
    ASSERT_TRUE(Until([&] { return !wedding.keepWalking; }, 10.0f)) << "no guest stopped the couple";
    EXPECT_FALSE(guest->gameObject().GetComponent<platform::Collider>()->enabled());
    EXPECT_TRUE(wedding.Facing());
    const float z = wedding.player->position().z;
    int frames = 0;
    while (!wedding.keepWalking && frames < 60 * 10) {
        Frames(1);
        ++frames;
    }
    // Anger holds 6.36 s, turning time counting twice against it.
    EXPECT_GT(frames / 60.0f, 5.0f);
    EXPECT_LT(frames / 60.0f, 7.0f);
    EXPECT_NEAR(wedding.player->position().z, z, 0.05f) << "the character walked on during the hold";
    EXPECT_TRUE(wedding.keepWalking);
    Run(1.0f);
    EXPECT_GT(wedding.player->position().z, z + 0.5f) << "the couple did not walk on";
    EXPECT_NEAR(wedding.spouse->transform().position().z, wedding.player->position().z, 1e-4f);
}

TEST_F(WeddingTest, ACoinPaysTwentyOnlyWhenTheCharacterTouchesIt) {
    StartMiniGame("Wedding");
    PlayerFinder* coin = First(true);
    ASSERT_NE(coin, nullptr);
    const int before = Wallet::Balance();
    auto* guestCollider = First(false)->gameObject().GetComponent<platform::Collider>();
    coin->OnTriggerEnter(*guestCollider);
    EXPECT_EQ(Wallet::Balance(), before);
    EXPECT_TRUE(coin->gameObject().activeSelf());

    coin->OnTriggerEnter(*IKControll::instance->player->GetComponent<platform::Collider>());
    EXPECT_EQ(Wallet::Balance(), before + PlayerFinder::kCoinValue);
    EXPECT_FALSE(coin->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::test
