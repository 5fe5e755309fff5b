#pragma once
// The physics as game code sees it: ray casts, world gravity, which layers
// collide, and a line drawer for debugging. Settings read by InstallPhysics:
//   "physics.gravity"              [x, y, z], default [0, -9.81, 0]
//   "physics.layerCollisionMatrix" list of 32-bit row masks (LayerMatrix::FromJson); default all collide
//   "physics.queriesHitTriggers"   whether ray casts hit trigger volumes by default (false)
//   "physics.layers"               layer names (LayerMask)
#include "platform/core/RunLocal.h"
#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

#include <functional>

namespace platform {

class Collider;
class Rigidbody;
class Transform;

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Ref<Collider> collider;
    Ref<Transform> transform;  // the hit body's transform, else the collider's
    Ref<Rigidbody> rigidbody;
};

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    // The default for ray casts that say UseGlobal.
    static inline RunLocal<bool> queriesHitTriggers{false};

    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);

    // The nearest collider the ray meets within maxDistance on the layers of
    // layerMask. Colliders switched on or moved since the last physics step are
    // seen where that step left them.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Colliders on the two layers pass through each other (or collide again).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Called with every outline and contact line after each physics step; an empty function stops it.
    using DebugDrawer = std::function<void(Vector3 from, Vector3 to, Color color)>;
    static void SetDebugDrawer(DebugDrawer drawer);
};

}  // namespace platform
