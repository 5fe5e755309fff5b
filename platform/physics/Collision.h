#pragma once
// What a collision callback is told about the other side. The pointers stay
// valid during the callback and for the rest of the frame, even when that
// side is being destroyed; keep a Ref to hold on to anything longer.
#include "platform/math/Math.h"

#include <vector>

namespace platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;         // points from the other collider toward this one
    float separation = 0;   // <= 0: how deep the two shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // its object
    Rigidbody* rigidbody = nullptr;    // the body it moves with (null when static)
    Transform* transform = nullptr;    // that body's transform, else the collider's own
    std::vector<ContactPoint> contacts;  // empty for an exit
    Vector3 relativeVelocity;          // the other side's velocity minus this side's, before the step
    Vector3 impulse;                   // the total impulse the step applied to this side

    int contactCount() const { return int(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(size_t(index)); }
};

}  // namespace platform
