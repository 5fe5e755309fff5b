// Run-local values: one call puts every registered value, of any type, back to the
// value it was declared with; values that are gone are no longer reset.
#include "platform/core/RunLocal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

struct Gates {
    static inline RunLocal<bool> open{true};
    static inline RunLocal<int> index{-1};
    static inline RunLocal<float> frequency{12.0f};
    static inline RunLocal<std::string> placement{"none"};
    static inline RunLocal<std::vector<int>> queue{std::vector<int>{1, 2}};
    static inline RunLocal<std::atomic<bool>> reported{false};
};

int hookCalls = 0;
RunResetHook countReset{[] { ++hookCalls; }};

TEST(RunLocal, ResetAllRestoresEveryTypeToItsInitialValue) {
    Gates::open = false;
    Gates::index = 12;
    ++Gates::index;
    Gates::frequency -= 2.0f;
    Gates::placement += "-chest";
    Gates::queue.push_back(3);
    Gates::reported = true;
    EXPECT_EQ(Gates::index, 13);
    EXPECT_EQ(Gates::placement, "none-chest");
    EXPECT_EQ(Gates::queue.size(), 3u);
    EXPECT_TRUE(Gates::reported.exchange(true));

    const int callsBefore = hookCalls;
    RunLocalBase::ResetAll();
    EXPECT_TRUE(Gates::open);
    EXPECT_EQ(Gates::index, -1);
    EXPECT_EQ(Gates::frequency, 12.0f);
    EXPECT_EQ(Gates::placement, "none");
    EXPECT_EQ(Gates::queue, (std::vector<int>{1, 2}));
    EXPECT_FALSE(Gates::reported);
    EXPECT_EQ(hookCalls, callsBefore + 1);
}

TEST(RunLocal, ManyValuesRegisterAndLeaveTheListWhenGone) {
    std::vector<std::unique_ptr<RunLocal<int>>> values;
    for (int i = 0; i < 500; ++i) values.push_back(std::make_unique<RunLocal<int>>(i));
    for (auto& v : values) *v = -7;
    // Gone values in the middle and at the head of the list must not be touched.
    values[250].reset();
    values.back().reset();
    RunLocalBase::ResetAll();
    for (int i = 0; i < 499; ++i) {
        if (!values[size_t(i)]) continue;
        EXPECT_EQ(*values[size_t(i)], i) << i;
    }
}

TEST(RunLocal, ClassValuesKeepTheirMembersAndReadAsTheirType) {
    RunLocal<std::shared_ptr<int>> shared;
    EXPECT_FALSE(shared);
    shared = std::make_shared<int>(5);
    EXPECT_EQ(*shared, 5);
    const std::shared_ptr<int>& plain = shared;
    EXPECT_EQ(plain.use_count(), 1);
    RunLocalBase::ResetAll();
    EXPECT_EQ(shared, nullptr);
}

}  // namespace
}  // namespace platform
