/*
 * Clears the tween manager before hooking it into the animate phase, so handles from a previous
 * engine stop resolving, and gives the registry the names and numbers of the tween enums.
 */
#include "platform/tween/TweenModule.h"

#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace platform {

void InstallTweens(Engine& engine) {
    TweenManager::Instance().Clear();
    engine.AddPhaseHook(Phase::Animate, 300,
                        [] { TweenManager::Instance().Update(Time::deltaTime, Time::unscaledDeltaTime); });
}

void RegisterTweenTypes(TypeRegistry& registry) {
    std::vector<std::pair<std::string, int>> eases;
    for (const EaseName& e : Easing::Names()) eases.emplace_back(std::string(e.name), int(e.ease));
    registry.Enum<Ease>("Ease", std::move(eases));
    // Written by hand, so the numbers must follow the order of the enumerators.
    registry.Enum<LoopType>("LoopType", {{"Restart", 0}, {"Yoyo", 1}, {"Incremental", 2}});
    registry.Enum<RotateMode>("RotateMode", {{"Fast", 0}, {"FastBeyond360", 1}});
}

}  // namespace platform
