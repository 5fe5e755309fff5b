#pragma once
// What a 2D collision callback receives, seen from the receiving side.
#include "platform/scene/GameObject.h"

namespace platform {

class Collider2D;
class Rigidbody2D;

struct Collision2D {
    Ref<Collider2D> collider;       // the other side's collider
    Ref<Collider2D> otherCollider;  // the receiving side's collider
    Ref<Rigidbody2D> rigidbody;     // the other side's body (may be empty)
    Ref<Rigidbody2D> otherRigidbody;

    // The other side's object (null once it is destroyed).
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace platform
