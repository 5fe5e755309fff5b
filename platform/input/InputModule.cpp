/*
 * Hooks input sampling into the engine's Input phase, stamped with unscaled time, and gives the
 * type registry the names that stand for key codes and touch phases.
 */
#include "platform/input/InputModule.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {

void InstallInput(Engine& engine) {
    engine.AddPhaseHook(Phase::Input, 0, [] { Input::BeginFrame(Time::unscaledTime); });
}

void RegisterInputTypes(TypeRegistry& registry) {
    registry.Enum<KeyCode>("KeyCode", KeyCodeNames());
    registry.Enum<TouchPhase>("TouchPhase",
                              {{"Began", 0}, {"Moved", 1}, {"Stationary", 2}, {"Ended", 3}, {"Canceled", 4}});
}

}  // namespace platform
