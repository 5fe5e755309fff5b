#pragma once
// A named group of a character's power items (designer data).
#include "platform/scene/GameObject.h"

#include <string>
#include <vector>

namespace game {

struct SpecialPowers {
    std::string powerName;
    std::vector<platform::Ref<platform::GameObject>> powerItems;
};

}  // namespace game
