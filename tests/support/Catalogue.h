#pragma once
// Where a level template stands in the main scene's normal catalogue (`levels1`), read
// from the scene file, so tests of one level keep finding it as other modes' levels are
// placed among the chapter's.
#include "platform/core/JsonReader.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace game::test {

// The names (`LevelName`) of the catalogue entries, in order.
inline std::vector<std::string> CatalogueNames() {
    const auto read = platform::JsonReader::ReadFile(std::string(LIMBRUSH_DATA_DIR) + "/scenes/MainMenu.json");
    std::vector<std::string> names;
    std::vector<const nlohmann::json*> todo;
    for (const auto& root : read.doc.at("objects")) todo.push_back(&root);
    while (!todo.empty()) {
        const nlohmann::json& o = *todo.back();
        todo.pop_back();
        if (const auto components = o.find("components"); components != o.end())
            for (const auto& c : *components)
                if (c.value("type", "") == "IKControll")
                    for (const auto& entry : c.at("levels1")) names.push_back(entry.value("LevelName", ""));
        if (const auto children = o.find("children"); children != o.end())
            for (const auto& child : *children) todo.push_back(&child);
    }
    return names;
}

inline int CataloguePosition(const std::string& levelName) {
    const std::vector<std::string> names = CatalogueNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == levelName) return int(i);
    throw std::runtime_error("no level \"" + levelName + "\" in the catalogue");
}

}  // namespace game::test
