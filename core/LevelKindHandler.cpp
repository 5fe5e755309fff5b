/*
 * Reduces a level object's name to a lower-case key, so that instances of one template compare
 * equal whatever their capitals.
 */
#include "core/LevelKindHandler.h"

#include "core/LevelManager.h"
#include "platform/scene/GameObject.h"

#include <cctype>

namespace game {

std::string LevelKindHandler::GameName(const LevelManager& level) {
    std::string name = level.gameObject().name;
    // Everything from the marker on is cut.
    if (const size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
    // tolower is undefined for negative char values, hence the cast.
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace game
