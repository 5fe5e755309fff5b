// `--check-data` refuses a world price the ten-coin purchase steps cannot meet: a price is
// -1 (video only) or a positive multiple of ten, and the world level's own points pass.
#include "app/EngineSetup.h"
#include "app/SceneContracts.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneLoader.h"
#include "world/MetaGamePoint.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Runs the scene contracts over a scene built from JSON in memory, so a test can vary one price
// without a scene file for each case.
class WorldPrices : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Assets::SetDataDir(LIMBRUSH_DATA_DIR);
        game::RegisterAllTypes();
    }
    std::vector<platform::DataError> Check(const nlohmann::json& data) {
        const int handle = engine_.CreateScene("prices", "prices.json", -1);
        platform::BuiltScene scene = platform::SceneLoader::BuildSceneJson(data, "prices.json", handle);
        std::vector<platform::GameObject*> roots;
        // These raw pointers borrow objects that `scene` owns, so the contracts have to run before
        // `scene` goes out of scope at the return.
        for (const auto& root : scene.roots) roots.push_back(root.get());
        return game::SceneContracts(std::nullopt).Check("prices.json", roots);
    }
    platform::Engine engine_;
};

TEST_F(WorldPrices, APriceIsVideoOnlyOrAPositiveMultipleOfTen) {
    // 95 is positive but no multiple of ten, while 0 and -20 are multiples of ten but not
    // positive, so each half of the rule has a price that it alone rejects.
    const struct {
        int price;
        bool accepted;
    } cases[] = {{-1, true}, {10, true}, {500, true}, {95, false}, {0, false}, {-20, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        const nlohmann::json data = {
            {"objects", {{{"name", "Area"}, {"components", {{{"type", "MetaGamePoint"}, {"totalPrice", c.price}}}}}}}};
        const std::vector<platform::DataError> found = Check(data);
        // An ASSERT, because after a wrong count the test has to stop before found[0] is read from
        // an empty list.
        ASSERT_EQ(found.size(), c.accepted ? 0u : 1u);
        if (!c.accepted) {
            EXPECT_EQ(found[0].objectPath, "Area");
            EXPECT_EQ(found[0].field, "totalPrice");
        }
    }
}

TEST_F(WorldPrices, TheWorldLevelsPointsPass) {
    const nlohmann::json data = {{"objects", {{{"prefab", "levels/World"}}}}};
    EXPECT_TRUE(Check(data).empty());
}

}  // namespace
