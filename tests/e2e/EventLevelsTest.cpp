// The levels dressed with scripted events (the breaking bridge, the companion to rescue,
// the look-out that stops the character) played from the outside: the built-in player
// plays the whole catalogue of the main scene from a fresh store through the pointer
// only, and wins every level, these among them, each as a normal level.
#include "app/Program.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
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
    // seventh, the meta games (their three levels, then basketball) after the fourteenth, a
    // bonus level offered on the start of every fourth level after the first (four offers),
    // each one more level the player leaves.
    const auto sideGamesBefore = [](int level) {
        constexpr int kMetaGamesAfter = 13, kMetaGamesPlays = 4;
        int n = 0;
        for (int after : {3, 6}) n += after + 1 < level;
        if (kMetaGamesAfter + 1 < level) n += kMetaGamesPlays;
        for (int at = 4; at <= 16; at += 4) n += at + 1 <= level;
        return n;
    };
    const int panels = int(names.size()) + sideGamesBefore(int(names.size()) + 1);
    const fs::path store = fs::temp_directory_path() / ("limbrush_events_" + std::to_string(::getpid()) + ".store");
    fs::remove(store);
    std::vector<std::string> args = {"limbrush", "--headless", "--autoplay", "--levels", std::to_string(panels),
                                     "--seed", "7", "--store", store.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    const int status = game::RunProgram(int(argv.size()), argv.data());
    const std::string out = testing::internal::GetCapturedStdout();
    fs::remove(store);

    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("autoplay: " + std::to_string(panels) + " levels won, 0 failed"), std::string::npos) << out;
    for (int n : eventLevels)
        EXPECT_NE(out.find("level " + std::to_string(n + sideGamesBefore(n)) + " normal won"), std::string::npos)
            << "level " << n << "\n" << out;
}

}  // namespace
