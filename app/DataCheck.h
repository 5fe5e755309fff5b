#pragma once
// `limbrush --check-data`: loads every scene of the build and every object
// template, and reports each problem with its file, object path and field, and
// each reward code the content can ask for that has no action.
#include <string>
#include <vector>

namespace game {

// The problems found (empty when all data is sound).
std::vector<std::string> CheckData();

}  // namespace game
