#pragma once
// The player's coins: the only code that writes the balance ("Money"). Adding
// saturates at the largest balance the store can hold and never takes the balance
// below zero; spending is refused when the balance is short. Every change is
// written at once (inside a caller's store batch it joins that one transaction),
// reported in the transcript and raised as Changed, so counters listen instead of
// reading the store each frame.
#include "platform/core/RunLocal.h"
#include "platform/scene/Event.h"

namespace game {

class Wallet {
public:
    // The new balance after each change.
    static inline platform::RunLocal<platform::Event<int>> Changed;

    static int Balance();
    // Adds `amount` coins (a negative amount adds nothing); returns the new balance.
    static int Add(int amount);
    // Takes `amount` coins when the balance holds them; false (a short balance or a
    // negative amount) leaves it unchanged.
    static bool TrySpend(int amount);

private:
    static void Write(int balance, int change);
};

}  // namespace game
