#pragma once
// Plugs IK into the engine.
namespace platform {

class Engine;
class TypeRegistry;

// Runs every enabled full-body solver, then every two-bone constraint, each frame
// in the animate phase (order 200: after the animators, before the tweens).
void InstallIK(Engine& engine);
// "FullBodyBipedIK" (with the structs "BipedReferences", "BipedIKSolver",
// "IKEffector"), "Rig" and "TwoBoneIKConstraint".
void RegisterIKTypes(TypeRegistry& registry);

}  // namespace platform
