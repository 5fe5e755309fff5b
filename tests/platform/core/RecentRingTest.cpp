// The ring of latest entries: what it keeps, in which order, once it has wrapped.
#include "platform/core/RecentRing.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RecentRing, KeepsTheLatestEntriesOldestFirst) {
    const struct {
        size_t capacity;
        int pushed;  // 1, 2, ... pushed
        std::vector<int> kept;
    } cases[] = {
        {3, 2, {1, 2}},
        {3, 3, {1, 2, 3}},
        {3, 7, {5, 6, 7}},
        {3, 9, {7, 8, 9}},
        {0, 4, {}},
    };
    for (const auto& c : cases) {
        RecentRing<int> ring(c.capacity);
        for (int i = 1; i <= c.pushed; ++i) ring.Push(i);
        EXPECT_EQ(ring.Items(), c.kept) << c.capacity << " " << c.pushed;
        ring.Clear();
        ring.Push(10);
        EXPECT_EQ(ring.size(), c.capacity ? 1u : 0u);
    }
}

}  // namespace
}  // namespace platform
