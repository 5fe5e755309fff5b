#pragma once
// Plugs the tween library into the engine.
namespace platform {

class Engine;
class TypeRegistry;

// Runs the tweens every frame in the animate phase (order 300: after animators
// and IK) and forgets tweens left from a previous engine.
void InstallTweens(Engine& engine);
// The enums scene data uses for tween settings: "Ease", "LoopType", "RotateMode".
void RegisterTweenTypes(TypeRegistry& registry);

}  // namespace platform
