// The wallet: the one writer of the balance. Adding saturates and never goes negative,
// spending is refused when short, every change is announced, and inside a store batch
// the coins and the next level reach the file together.
#include "economy/Wallet.h"
#include "platform/device/ProgressStore.h"
#include "platform/device/SqliteStore.h"
#include "shell/StoreKeys.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <vector>

namespace game {
namespace {

using platform::ProgressStore;

class WalletTest : public ::testing::Test {
protected:
    WalletTest() { ProgressStore::Install(nullptr); }
    ~WalletTest() override { ProgressStore::Install(nullptr); }
};

TEST_F(WalletTest, AddsSpendsAndRefusesWhatItCannotPay) {
    std::vector<int> announced;
    auto token = Wallet::Changed.Add([&](int balance) { announced.push_back(balance); });
    EXPECT_EQ(Wallet::Add(300), 300);
    EXPECT_TRUE(Wallet::TrySpend(120));
    EXPECT_FALSE(Wallet::TrySpend(181)) << "short by one coin";
    EXPECT_TRUE(Wallet::TrySpend(180));
    EXPECT_FALSE(Wallet::TrySpend(1));
    EXPECT_EQ(Wallet::Balance(), 0);
    EXPECT_EQ(keys::Money.Get(), 0);
    EXPECT_EQ(announced, (std::vector<int>{300, 180, 0})) << "a refused spend changes nothing";
    Wallet::Changed.Remove(token);
}

TEST_F(WalletTest, TheBalanceStaysWithinWhatTheStoreHolds) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        int before, add, after;
    };
    for (const Case& c : {Case{kMax - 5, 10, kMax}, Case{kMax, kMax, kMax}, Case{40, -50, 40}, Case{-70, 20, 20}}) {
        keys::Money.Set(c.before);  // a balance as an older build or a hand edit left it
        EXPECT_EQ(Wallet::Add(c.add), c.after) << c.before << " + " << c.add;
        EXPECT_EQ(keys::Money.Get(), c.after);
    }
    keys::Money.Set(10);
    EXPECT_FALSE(Wallet::TrySpend(-5)) << "a negative spend is no gift";
}

TEST_F(WalletTest, InsideABatchTheCoinsAndTheLevelReachTheFileTogether) {
    std::string folder = (std::filesystem::temp_directory_path() / "limbrush-wallet-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::string file = folder + "/progress.db";
    ProgressStore::Install(std::make_unique<platform::SqliteStore>(file));
    {
        ProgressStore::Batch together;
        Wallet::Add(250);
        keys::Level.Set(4);
        platform::SqliteStore outside(file);  // what a crash now would leave on disk
        EXPECT_EQ(outside.Find(keys::Money.name()), nullptr);
        EXPECT_EQ(outside.Find(keys::Level.name()), nullptr);
    }
    platform::SqliteStore after(file);
    ASSERT_NE(after.Find(keys::Money.name()), nullptr);
    ASSERT_NE(after.Find(keys::Level.name()), nullptr);
    ProgressStore::Install(nullptr);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace game
