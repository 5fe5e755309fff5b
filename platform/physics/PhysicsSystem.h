#pragma once
// The engine side of the physics: keeps the live bodies, colliders and joints,
// and runs one physics step per fixed step (InstallPhysics hooks it in):
//   1. rebuild what changed (colliders switched on, resized, made triggers, rescaled; bodies' shapes),
//   2. make pending joints, put kinematic bodies and moved transforms into Bullet,
//   3. step the world,
//   4. write dynamic bodies back to their transforms, break overloaded joints,
//   5. deliver trigger and collision callbacks in pair order.
// Callbacks go to the behaviours on the collider's object and, when it is
// another object, on its body's object, and only while that object is shown
// (switched-off behaviours hear them too, so they can switch themselves on).
// A collider switched off, hidden or destroyed ends its overlaps and contacts
// at once: both sides get the exit (when called from inside a callback, right
// after that step's other callbacks). One process-wide instance, like the
// type registry; components register themselves when switched on.
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Collider;
class Joint;
class Rigidbody;

class PhysicsSystem {
public:
    static PhysicsSystem& Get();

    PhysicsWorld& world() { return *world_; }
    // A fresh world for a new engine, so equal scenes step alike; refused (with a
    // development error) while physics components are still switched on.
    void Reset();
    // Gravity, the layer matrix and the ray-cast default from the settings.
    void Configure();
    void FixedStep();

    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void Attach(Rigidbody& body);
    void Detach(Rigidbody& body);
    void Attach(Joint& joint);
    void Detach(Joint& joint);

    // The joint's constraint goes; it is made again at the next step.
    void Release(Joint& joint);
    // Takes the body out of the world around `change` (a switch between kinematic and dynamic).
    void Rehome(Rigidbody& body, const std::function<void()>& change);
    // Puts the body where its transform is, now.
    void Teleport(Rigidbody& body);

    void SetGravity(const Vector3& gravity);
    Collider* FindCollider(int id) const;
    void SetDebugDrawer(Physics::DebugDrawer drawer) { drawer_ = std::move(drawer); }

private:
    struct PendingExit {
        Collider* a;
        Rigidbody* bodyA;
        Collider* b;
        Rigidbody* bodyB;
        bool trigger;
    };

    PhysicsSystem();

    void Rebuild();
    void CheckColliders();
    void Host(Collider& c);
    void Unhost(Collider& c);
    void RebuildBody(Rigidbody& rb);
    void SortBodies();
    void MakeJoints();
    void TakeRest(Joint& j, Rigidbody& a, Rigidbody* b);
    void PushPoses();
    void PullPoses();
    void BreakJoints();
    void Deliver();
    void FlushExits();
    bool EnterStillAhead(int a, int b) const;
    void LogContact(const Collider& a, const Collider& b, bool trigger, ContactPhase phase);
    void Notify(Collider& a, Rigidbody* bodyA, Collider& b, Rigidbody* bodyB, bool trigger, ContactPhase phase,
                const ContactPointData* points, int count);
    void NotifySide(Collider& self, Rigidbody* selfBody, Collider& other, Rigidbody* otherBody, bool trigger,
                    ContactPhase phase, const ContactPointData* points, int count, float normalSign);
    void DrawDebug();

    std::unique_ptr<PhysicsWorld> world_;
    std::vector<Collider*> slots_;  // by collider id; null for free ids
    std::vector<int> freeIds_;
    std::vector<int> retiredIds_;   // freed at the next step, once no event names them
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;  // parents before children
    std::vector<Joint*> joints_;
    std::vector<Joint*> broken_;
    int nextBodyId_ = 1;
    bool orderDirty_ = false;
    float dragStep_ = 0.0f;  // the step length the bodies' drag was converted for
    bool delivering_ = false;
    bool logContacts_ = false;
    size_t cursor_ = 0;  // the event being delivered
    std::vector<PendingExit> pending_;
    std::vector<ContactEvent> exits_;
    Collision collision_;  // reused for every collision callback
    Physics::DebugDrawer drawer_;
};

}  // namespace platform
