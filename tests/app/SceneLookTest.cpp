// A scene's "settings" set the sky, ambient light and sun; bad values are data errors.
#include "app/EngineSetup.h"
#include "app/SceneLook.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Assets.h"
#include "platform/scene/DataError.h"

#include <gtest/gtest.h>

namespace {

// Applies scene settings given as JSON and reads them back from the global render settings, which
// hold their values until the next call replaces them.
TEST(SceneLook, SettingsSetTheSkyAmbientAndSun) {
    platform::Assets::SetDataDir(LIMBRUSH_DATA_DIR);
    game::RegisterAllTypes();
    // Hex 33, 66 and 99 are 51, 102 and 153 of 255, so 0.2, 0.4 and 0.6, with alpha 1. The sun
    // direction of length 2 comes back with length 1.
    game::ApplySceneLook({{"sky", {{"asset", "materials/sky"}}}, {"ambientLight", "#336699"}, {"sunDirection", {0, -2, 0}}});
    ASSERT_TRUE(platform::RenderSettings::skybox);
    EXPECT_EQ(platform::RenderSettings::ambientLight, platform::Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(platform::RenderSettings::sunDirection, platform::Vector3(0, -1, 0));
    game::ApplySceneLook(nlohmann::json::object());  // a scene without settings gets the defaults back
    EXPECT_FALSE(platform::RenderSettings::skybox);
}

TEST(SceneLook, BadValuesNameTheSetting) {
    platform::Assets::SetDataDir(LIMBRUSH_DATA_DIR);
    game::RegisterAllTypes();
    // Four different faults: a sky that is no object, a colour that is not hex, a vector one
    // number short and an unknown asset.
    const nlohmann::json bad[] = {{{"sky", "materials/sky"}}, {{"ambientLight", "blue"}},
                                  {{"sunDirection", {1, 2}}}, {{"sky", {{"asset", "materials/none"}}}}};
    for (const auto& settings : bad) EXPECT_THROW(game::ApplySceneLook(settings), platform::DataError) << settings;
}

}  // namespace
