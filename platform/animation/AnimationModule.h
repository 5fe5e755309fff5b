#pragma once
// Plugs animation into the engine.
namespace platform {

class Engine;
class TypeRegistry;

// Advances every enabled animator, then every legacy clip player, each frame in
// the animate phase (order 100: before IK and tweens).
void InstallAnimation(Engine& engine);
// Component types "Animator", "Animation", "CameraShake", "SpinAndBob",
// "FollowTarget", and the asset loaders of clips and controllers.
void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace platform
