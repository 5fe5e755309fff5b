/*
 * Checks the curves of Easing against a JSON table of reference values. The first test walks
 * Easing::Names(), turns each name into its key in the table and compares Evaluate with the table
 * at each listed point. The second ties Ease::Unset to whatever Easing::defaultEase is.
 */
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {
namespace {

// The table name of a curve in the reference package: "easeInOutSine", "linear".
std::string ReferenceName(std::string_view ourName) {
    if (ourName == "Linear") return "linear";
    return "ease" + std::string(ourName);
}

nlohmann::json LoadReferenceTable() {
    std::ifstream in(LIMBRUSH_SOURCE_DIR "/tests/platform/tween/easing_table.json");
    return nlohmann::json::parse(in);
}

TEST(Easing, EveryCurveMatchesTheReferenceTableAtEveryPoint) {
    const nlohmann::json table = LoadReferenceTable();
    const auto& points = table.at("points");
    int compared = 0;
    for (const EaseName& entry : Easing::Names()) {
        if (entry.ease == Ease::Unset) continue;
        const std::string name = ReferenceName(entry.name);
        // Stops the test with the missing name; otherwise the at() below would throw without
        // saying which curve was at fault.
        ASSERT_TRUE(table.at("easings").contains(name)) << name;
        const auto& values = table.at("easings").at(name);
        for (size_t i = 0; i < points.size(); ++i) {
            float t = points[i].get<float>();
            EXPECT_NEAR(Easing::Evaluate(entry.ease, t), values[i].get<double>(), 1e-6)
                << entry.name << " at t=" << t;
        }
        ++compared;
    }
    // The loop shows that our curves are in the table; equal counts add the converse, so a
    // reference curve without a counterpart fails here.
    EXPECT_EQ(compared, static_cast<int>(table.at("easings").size()))
        << "every reference curve has a counterpart";
}

TEST(Easing, UnsetPlaysAsTheDefaultCurve) {
    for (float t : {0.0f, 0.3f, 0.7f, 1.0f})
        EXPECT_EQ(Easing::Evaluate(Ease::Unset, t), Easing::Evaluate(Easing::defaultEase, t));
}

}  // namespace
}  // namespace platform
