// The coin components: the flight that pays once when its last coin has landed, a
// restarted flight, the counter label with its "+N" and the money stack's levels.
#include "../core/ControllerRig.h"

#include "shell/StoreKeys.h"
#include "economy/CoinGain.h"
#include "economy/CoinsTween.h"
#include "economy/Money.h"
#include "economy/PlayerMoneyHandler.h"
#include "economy/Wallet.h"

namespace game::test {
namespace {

// Shared set-up for the coin tests: a flight wired to its own spawn and counter, a count of its
// completions and an inactive parent for templates. Every component is wired while its object is
// inactive and only then shown, because showing is what starts it.
class CoinsTest : public LevelPlayFixture {
protected:
    // A flight of ten coins to a counter; created hidden, so showing it starts it.
    CoinsTween& Flight(int amount) {
        platform::GameObject* go = ControllerRig::Object("Flight", nullptr, false);
        auto& flight = *go->AddComponent<CoinsTween>();
        // The coin template sits under the inactive `templates` object, so it is not itself active
        // in the scene.
        flight.coinsPrefab = ControllerRig::Object("Coin", &templates->transform());
        flight.canvas = &go->transform();
        flight.spawnPos = &platform::RectTransform::Require(*ControllerRig::Object("Spawn"));
        flight.targetPos = &platform::RectTransform::Require(*ControllerRig::Object("Counter"));
        flight.targetPos->SetPosition(platform::Vector3(500, 1500, 0));
        flight.AmountToAdd = amount;
        // The listener captures the fixture, so `completions` adds up over restarts of the same
        // flight.
        flight.OnComplete.AddListener([this] { ++completions; });
        return flight;
    }
    int completions = 0;
    // As a member initialiser this runs after the base fixture's constructor and before a test
    // body.
    platform::GameObject* templates = [] {
        platform::GameObject* t = platform::GameObject::Create("Templates");
        t->SetActive(false);
        return t;
    }();
};

TEST_F(CoinsTest, AFlightPaysItsAmountOnceAQuarterSecondAfterTheLastCoinLands) {
    ControllerRig rig;
    rig.Build();  // the controller receives the payment
    CoinsTween& flight = Flight(2000);
    flight.gameObject().SetActive(true);
    // No frame has run yet: the coins are created during activation itself.
    EXPECT_EQ(flight.m_coins.size(), 10u);
    // Start delay 0.5 s, each coin's own delay up to 1 s, a 1 s flight: all landed by 2.5 s.
    Run(2.5f);
    EXPECT_EQ(flight.idx, 10);
    // All ten coins have landed, yet nothing is paid until the further quarter second is over.
    EXPECT_EQ(Store(keys::Money), 0);
    // Brings the time to 2.8 s, past the latest possible payment at 2.5 + 0.25 = 2.75 s.
    Run(0.3f);
    EXPECT_EQ(Store(keys::Money), 2000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(flight.idx, 0);
    for (const auto& coin : flight.m_coins) EXPECT_FALSE(coin);
    // Longer than a whole flight, so a second run or a repeated payment would show in the balance.
    Run(3.0f);
    EXPECT_EQ(Store(keys::Money), 2000);
}

TEST_F(CoinsTest, ShowingAFlightAgainStartsItOverWithFreshCoins) {
    ControllerRig rig;
    rig.Build();
    CoinsTween& flight = Flight(100);
    flight.gameObject().SetActive(true);
    Run(1.6f);  // some coins have landed
    // A copy of the references, since the restart refills `m_coins`; a reference tests false once
    // its coin is destroyed.
    std::vector<platform::Ref<platform::Transform>> first = flight.m_coins;
    flight.gameObject().SetActive(false);
    flight.gameObject().SetActive(true);
    for (const auto& coin : first) EXPECT_FALSE(coin);
    EXPECT_EQ(flight.idx, 0);
    // 3.6 s after the first showing, when the first run would have paid by 2.75 s had hiding not
    // stopped it.
    Run(2.0f);
    EXPECT_EQ(Store(keys::Money), 0);  // the restarted flight has not finished yet
    Run(1.0f);
    EXPECT_EQ(Store(keys::Money), 100);
    EXPECT_EQ(completions, 1);
}

TEST_F(CoinsTest, AFlightWithoutAnAmountLandsItsCoinsOnTheCounterPaysNothingAndLeavesNothing) {
    ControllerRig rig;
    rig.Build();
    CoinsTween& flight = Flight(-1);
    flight.gameObject().SetActive(true);
    // Stops between the last landing and the completion, the only stretch where all ten coins can
    // be checked on the counter.
    Run(2.5f);
    ASSERT_EQ(flight.idx, 10);
    for (const auto& coin : flight.m_coins) {
        ASSERT_TRUE(coin);
        EXPECT_LT((coin->position() - flight.targetPos->position()).magnitude(), 0.01f);
    }
    Run(0.5f);
    // Completion is still reported although nothing was paid.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Store(keys::Money), 0);
    Frames(1);  // the coins' destruction takes effect at the end of the frame
    EXPECT_EQ(flight.transform().childCount(), 0);
}

TEST_F(CoinsTest, AGainRisesAsAPlusLabelIntoTheCounterWhichCountsUpToTheBalance) {
    platform::GameObject* counter = ControllerRig::Object("Coins", nullptr, false);
    auto& gain = *counter->AddComponent<CoinGain>();
    gain.counter = counter->AddComponent<platform::Text>();
    gain.counter->transform().SetPosition(platform::Vector3(900, 1800, 0));
    gain.label = ControllerRig::Object("Gain", &counter->transform(), false)->AddComponent<platform::Text>();
    // Added before the counter is shown, so 50 is its starting value and raises no label.
    Wallet::Add(50);
    counter->SetActive(true);
    EXPECT_EQ(gain.counter->text, "50");
    EXPECT_FALSE(gain.label->gameObject().activeSelf());

    Wallet::Add(200);
    EXPECT_TRUE(gain.label->gameObject().activeSelf());
    EXPECT_EQ(gain.label->text, "+200");
    EXPECT_EQ(Store(keys::Money), 250);  // the wallet paid at once; only the showing takes time
    const float startHeight = gain.label->transform().position().y;
    EXPECT_LT(startHeight, 1800.0f);
    Frames(15);
    // Read from the text because the exact value depends on the frame; the checks only need it
    // strictly between 50 and 250.
    const int halfway = std::stoi(gain.counter->text);
    EXPECT_GT(halfway, 50);
    EXPECT_LT(halfway, 250);
    EXPECT_GT(gain.label->transform().position().y, startHeight);

    Wallet::Add(100);  // a second gain mid-flight carries what had not landed yet
    // With 120 showing, for example, the label reads 350 - 120 = "+230": the rest of the first
    // gain plus the new 100.
    EXPECT_EQ(gain.label->text, "+" + std::to_string(350 - halfway));
    Run(1.0f);
    EXPECT_FALSE(gain.label->gameObject().activeSelf());
    EXPECT_EQ(gain.counter->text, "350");

    ASSERT_TRUE(Wallet::TrySpend(300));  // a spend shows at once, with no label
    EXPECT_FALSE(gain.label->gameObject().activeSelf());
    EXPECT_EQ(gain.counter->text, "50");
    // The one child is the label itself, so the two gains left no extra objects behind.
    EXPECT_EQ(counter->transform().childCount(), 1);
}

TEST_F(CoinsTest, TheCounterShowsTheBalanceAsTheWalletChangesIt) {
    platform::GameObject* counter = ControllerRig::Object("Coins", nullptr, false);
    auto& money = *counter->AddComponent<Money>();
    money.moneyText = ControllerRig::Object("Label")->AddComponent<platform::Text>();
    counter->SetActive(true);
    EXPECT_EQ(money.moneyText->text, "0");
    Wallet::Add(1234);
    EXPECT_EQ(money.moneyText->text, "1234");
    // Adds 5000, as 1234 + 5000 = 6234; the text is read after a frame.
    money.AddMoney();
    Frames(1);
    EXPECT_EQ(money.moneyText->text, "6234");
}

TEST_F(CoinsTest, TheMoneyStackGrowsWithTheBalance) {
    struct Case {
        int money, level;
    };
    // Each threshold is exclusive: 50 still gives -1 and 51 gives 0, just as 10000 stays at 38 and
    // 10001 reaches 39. Level -1 means no piece is shown.
    for (const Case& c : {Case{0, -1}, Case{50, -1}, Case{51, 0}, Case{101, 1}, Case{1000, 5}, Case{1001, 6},
                          Case{5000, 29}, Case{7501, 38}, Case{10000, 38}, Case{10001, 39}})
        EXPECT_EQ(PlayerMoneyHandler::LevelFor(c.money), c.level) << c.money;

    platform::GameObject* carrier = ControllerRig::Object("Carrier", nullptr, false);
    auto& stack = *carrier->AddComponent<PlayerMoneyHandler>();
    for (int i = 0; i < 3; ++i) stack.moneyObejects.push_back(ControllerRig::Object("Piece", &carrier->transform()));
    carrier->SetActive(true);
    for (const auto& piece : stack.moneyObejects) EXPECT_FALSE(piece->activeSelf());
    Wallet::Add(260);
    // Pieces up to and including `index` are shown, so index 2 lights all three.
    EXPECT_EQ(stack.index, 2);
    for (const auto& piece : stack.moneyObejects) EXPECT_TRUE(piece->activeSelf());
    // Leaves 60, between the steps at 51 and 101, so the level drops to 0 and only the first piece
    // stays.
    ASSERT_TRUE(Wallet::TrySpend(200));
    EXPECT_TRUE(stack.moneyObejects[0]->activeSelf());
    EXPECT_FALSE(stack.moneyObejects[1]->activeSelf());
}

}  // namespace
}  // namespace game::test
