#include "core/PlayModeHandler.h"

#include "core/IKControll.h"
#include "platform/render/RenderSettings.h"

namespace game {

void PlayModeHandler::ShowLevelLabel(IKControll& game, const Levels*) const {
    game.ShowLevelNumber(ReportNumber(game));
}

// Every level but the special event's has the first level's sky (an empty catalogue keeps the sky).
std::shared_ptr<platform::Material> PlayModeHandler::Sky(const IKControll& game, const Levels&) const {
    return game.levels1.empty() ? platform::RenderSettings::skybox : game.levels1.front().sky;
}

}  // namespace game
