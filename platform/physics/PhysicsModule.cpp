/*
 * Connects the physics to the engine: it describes the components, enums and materials to the type
 * registry, and prepares the physics system for a run. Registration binds each data name to a
 * getter and setter pair or to a plain field, and derived types name the base whose properties
 * they share. Installation renews the world, applies the settings and adds the step as an engine
 * hook. The names given here are the ones scene data uses, so renaming one breaks existing data.
 */
#include "platform/physics/PhysicsModule.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/SpringJoint.h"
#include "platform/scene/Assets.h"
#include "platform/scene/DataError.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {

namespace {

std::shared_ptr<PhysicMaterial> LoadPhysicMaterial(const nlohmann::json& doc, const std::string& path) {
    // A null document yields a null material, which PhysicMaterial::Friction and Bounce read as
    // the defaults.
    if (doc.is_null()) return nullptr;
    try {
        return std::make_shared<PhysicMaterial>(PhysicMaterial::FromJson(doc, path));
    } catch (const std::invalid_argument& e) {
        // FromJson knows the bad key but not the file, so its message is wrapped in a DataError
        // that carries the file name.
        throw DataError(path + ".json", "", "", e.what());
    }
}

void RegisterBodies(TypeRegistry& r) {
    // Each axis has its own bit, and the combined names are sums of them: FreezePosition is 2 + 4
    // + 8 = 14, FreezeRotation is 16 + 32 + 64 = 112, and FreezeAll is 14 + 112 = 126.
    r.Enum<RigidbodyConstraints>("RigidbodyConstraints",
                                 {{"None", 0}, {"FreezePositionX", 2}, {"FreezePositionY", 4}, {"FreezePositionZ", 8},
                                  {"FreezeRotationX", 16}, {"FreezeRotationY", 32}, {"FreezeRotationZ", 64},
                                  {"FreezePosition", 14}, {"FreezeRotation", 112}, {"FreezeAll", 126}});
    // The values are not consecutive (Acceleration is 5), so they can't be derived from a position
    // in this list.
    r.Enum<ForceMode>("ForceMode", {{"Force", 0}, {"Impulse", 1}, {"VelocityChange", 2}, {"Acceleration", 5}});
    r.Enum<RigidbodyInterpolation>("RigidbodyInterpolation", {{"None", 0}, {"Interpolate", 1}, {"Extrapolate", 2}});
    // Most entries name a setter so that a loaded value takes the same path as one set from code;
    // interpolation is bound as a bare field and has no setter to run.
    r.Type<Rigidbody>("Rigidbody")
        .Property<float>("mass", &Rigidbody::mass, &Rigidbody::SetMass)
        .Property<float>("drag", &Rigidbody::drag, &Rigidbody::SetDrag)
        .Property<float>("angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag)
        .Property<bool>("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity)
        .Property<bool>("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetKinematic)
        .Property<RigidbodyConstraints>("constraints", &Rigidbody::constraints, &Rigidbody::SetConstraints)
        .Property<bool>("freezeRotation", &Rigidbody::freezeRotation, &Rigidbody::SetFreezeRotation)
        .Field("interpolation", &Rigidbody::interpolation);
}

void RegisterColliders(TypeRegistry& r) {
    // Holds what the four collider shapes below have in common; they pull it in with
    // Base<Collider>, so a property added here reaches them all.
    r.Type<Collider>("Collider")
        .Property<bool>("isTrigger", &Collider::isTrigger, &Collider::SetTrigger)
        .Property<Vector3>("center", &Collider::center, &Collider::SetCenter)
        .Property<std::shared_ptr<PhysicMaterial>>("material", &Collider::material, &Collider::SetMaterial);
    r.Type<BoxCollider>("BoxCollider").Base<Collider>().Property<Vector3>("size", &BoxCollider::size, &BoxCollider::SetSize);
    r.Type<SphereCollider>("SphereCollider")
        .Base<Collider>()
        .Property<float>("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
    r.Type<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Property<float>("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
        .Property<float>("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight)
        .Property<int>("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
    // SetMesh and SetVertices both report a shape change, so the two keys may come in either
    // order. BuildShape looks at the vertices first and at the mesh name when there are none.
    r.Type<MeshCollider>("MeshCollider")
        .Base<Collider>()
        .Property<bool>("convex", &MeshCollider::convex, &MeshCollider::SetConvex)
        .Property<std::string>("mesh", &MeshCollider::mesh, &MeshCollider::SetMesh)
        .Property<std::vector<Vector3>>("vertices", &MeshCollider::vertices, &MeshCollider::SetVertices);
}

void RegisterJoints(TypeRegistry& r) {
    // Registered as a struct because it is a plain value nested inside a joint; the four limits of
    // CharacterJoint below are of this type.
    r.Struct<SoftJointLimit>("SoftJointLimit").Field("limit", &SoftJointLimit::limit);
    // The connected body is a Ref, and it may stay empty: the joint then holds its body to a fixed
    // point in the world.
    r.Type<Joint>("Joint")
        .Property<Ref<Rigidbody>>("connectedBody", &Joint::connectedBody, &Joint::SetConnectedBody)
        .Property<Vector3>("anchor", &Joint::anchor, &Joint::SetAnchor)
        .Property<Vector3>("connectedAnchor", &Joint::connectedAnchor, &Joint::SetConnectedAnchor)
        .Property<bool>("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor,
                        &Joint::SetAutoConfigureConnectedAnchor)
        .Property<float>("breakForce", &Joint::breakForce, &Joint::SetBreakForce)
        .Property<bool>("enableCollision", &Joint::enableCollision, &Joint::SetEnableCollision);
    r.Type<SpringJoint>("SpringJoint")
        .Base<Joint>()
        .Property<float>("spring", &SpringJoint::spring, &SpringJoint::SetSpring)
        .Property<float>("damper", &SpringJoint::damper, &SpringJoint::SetDamper)
        .Property<float>("minDistance", &SpringJoint::minDistance, &SpringJoint::SetMinDistance)
        .Property<float>("maxDistance", &SpringJoint::maxDistance, &SpringJoint::SetMaxDistance);
    r.Type<FixedJoint>("FixedJoint").Base<Joint>();
    r.Type<CharacterJoint>("CharacterJoint")
        .Base<Joint>()
        .Property<Vector3>("axis", &CharacterJoint::axis, &CharacterJoint::SetAxis)
        .Property<Vector3>("swingAxis", &CharacterJoint::swingAxis, &CharacterJoint::SetSwingAxis)
        .Property<SoftJointLimit>("lowTwistLimit", &CharacterJoint::lowTwistLimit, &CharacterJoint::SetLowTwistLimit)
        .Property<SoftJointLimit>("highTwistLimit", &CharacterJoint::highTwistLimit,
                                  &CharacterJoint::SetHighTwistLimit)
        .Property<SoftJointLimit>("swing1Limit", &CharacterJoint::swing1Limit, &CharacterJoint::SetSwing1Limit)
        .Property<SoftJointLimit>("swing2Limit", &CharacterJoint::swing2Limit, &CharacterJoint::SetSwing2Limit);
}

}  // namespace

void InstallPhysics(Engine& engine) {
    // Reset has to come first: it replaces the world, and the gravity and layer table that
    // Configure sets would go with the old one.
    PhysicsSystem::Get().Reset();
    PhysicsSystem::Get().Configure();
    // The hook looks the system up when it runs and captures nothing, so it holds no pointer to a
    // world that a later Reset replaces.
    engine.AddPhaseHook(Phase::FixedStep, 0, [] { PhysicsSystem::Get().FixedStep(); });
}

void RegisterPhysicsTypes(TypeRegistry& registry) {
    RegisterBodies(registry);
    RegisterColliders(registry);
    RegisterJoints(registry);
    // Lets the "material" property of a collider, a shared pointer to PhysicMaterial, be filled
    // from an asset.
    Assets::RegisterLoader<PhysicMaterial>(LoadPhysicMaterial);
}

}  // namespace platform
