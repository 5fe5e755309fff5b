/*
 * Reads treat a negative stored balance as zero, and both kinds of change end in Write, which
 * stores the balance before it tells the listeners.
 */
#include "economy/Wallet.h"

#include "platform/core/Log.h"
#include "platform/device/ProgressStore.h"
#include "shell/StoreKeys.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace game {

using platform::ProgressStore;

int Wallet::Balance() { return std::max(0, keys::Money.Get()); }

int Wallet::Add(int amount) {
    amount = std::max(0, amount);
    const int balance = Balance();
    const int room = std::numeric_limits<int>::max() - balance;
    // The room is worked out first because balance + amount could overflow an int: with room for
    // 10, adding 25 adds 10.
    const int next = balance + std::min(amount, room);
    Write(next, amount);
    return next;
}

bool Wallet::TrySpend(int amount) {
    const int balance = Balance();
    if (amount < 0 || balance < amount) return false;
    Write(balance - amount, -amount);
    return true;
}

void Wallet::Write(int balance, int change) {
    keys::Money.Set(balance);
    platform::Log::Transcript(change >= 0 ? fmt::format("coins: +{} = {}", change, balance)
                                          : fmt::format("coins: {} = {}", change, balance));
    Changed.Invoke(balance);
}

}  // namespace game
