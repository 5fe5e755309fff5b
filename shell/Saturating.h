#pragma once
// Counting on stored 32-bit numbers (levels, spins, the reveal counter) without
// wrapping: past the largest value a count stays there, below the smallest it stays
// there, so a long-played or hand-edited save never turns negative.
#include <limits>

namespace game {

inline int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

// The next number after n (a level's number as the player sees it, the next level).
inline int Next(int n) { return SaturatingAdd(n, 1); }

}  // namespace game
