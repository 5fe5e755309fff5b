// The levels dressed with scripted events (the breaking bridge, the companion to rescue,
// the look-out that stops the character) played from the outside: the built-in player
// plays the whole catalogue of the main scene (with its visits of the open world) from a
// fresh store through the pointer only, and wins every level, these among them, each as a
// normal level.
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The names of the main scene's normal catalogue, in order.
std::vector<std::string> Catalogue() {
    std::ifstream in(std::string(LIMBRUSH_DATA_DIR) + "/scenes/MainMenu.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    std::vector<std::string> names;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        for (const auto& component : node.value("components", nlohmann::json::array()))
            if (component.value("type", "") == "IKControll")
                for (const auto& entry : component["levels1"]) names.push_back(entry["LevelName"]);
        for (const auto& child : node.value("children", nlohmann::json::array())) walk(child);
    };
    for (const auto& root : scene["objects"]) walk(root);
    return names;
}

TEST(EventLevels, TheBuiltInPlayerWinsTheWholeCatalogueWithTheEventLevels) {
    const std::vector<std::string> names = Catalogue();
    std::vector<int> eventLevels;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == "BridgeBreak" || names[i] == "CompanionRescue" || names[i] == "StopAndLook")
            eventLevels.push_back(int(i) + 1);
    ASSERT_EQ(eventLevels.size(), 3u);

    // The side games between the catalogue's levels: football after the fourth and the
    // eighth, golf after the fifth, bowling after the tenth, the fire brigade after the
    // fourteenth, a bonus level offered on the start of every fourth level after the first
    // (four offers), each one more level the player leaves; the meta games' entry is five
    // plays more (its five levels, then basketball).
    const int metaGames = int(std::find(names.begin(), names.end(), "Meta Games") - names.begin()) + 1;
    const auto sideGamesBefore = [metaGames](int level) {
        int n = 0;
        for (int after : {3, 4, 7, 9, 13}) n += after + 1 < level;
        if (metaGames < level) n += 5;
        for (int at = 4; at <= 16; at += 4) n += at + 1 <= level;
        return n;
    };
    // And a visit of the open world after every play but the levels that ask for a side game and
    // the plays next to a scene of its own: the level before the meta games, their five levels and
    // the basketball after them; the level before basketball and basketball itself.
    const int basketball = int(std::find(names.begin(), names.end(), "Basketball") - names.begin()) + 1;
    const auto worldsBefore = [&](int level) {
        int asking = 0;
        for (int after : {3, 4, 7, 9, 13}) asking += after + 1 < level;
        const int besideScenes = (metaGames < level ? 7 : 0) + (basketball < level ? 2 : 0);
        return level - 1 + sideGamesBefore(level) - asking - besideScenes;
    };
    const auto lineOf = [&](int level) { return level + sideGamesBefore(level) + worldsBefore(level); };
    const int panels = lineOf(int(names.size())) + 1;  // the last level and the world after it
    const fs::path store = fs::temp_directory_path() / ("limbrush_events_" + std::to_string(::getpid()) + ".store");
    fs::remove(store);
    std::string out;
    const int status = game::test::RunLimbrush(
        {"--headless", "--autoplay", "--levels", std::to_string(panels), "--seed", "7", "--store", store.string()}, &out);
    fs::remove(store);

    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("autoplay: " + std::to_string(panels) + " levels won, 0 failed"), std::string::npos) << out;
    for (int n : eventLevels)
        EXPECT_NE(out.find("level " + std::to_string(lineOf(n)) + " normal won"), std::string::npos)
            << "level " << n << "\n" << out;
}

}  // namespace
