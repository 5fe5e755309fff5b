#pragma once
// Shows or hides every object of a designer-set list (the ball games' effect lists),
// skipping entries the scene data left empty.
#include "shell/Shown.h"

#include <vector>

namespace game {

inline void ShowAll(const std::vector<platform::Ref<platform::GameObject>>& objects, bool on) {
    for (const auto& object : objects) Show(object, on);
}

}  // namespace game
