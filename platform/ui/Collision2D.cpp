/*
 * Looks up the other collider's object and transform on demand, giving null once the collider
 * reference is empty.
 */
#include "platform/ui/Collision2D.h"

#include "platform/ui/Collider2D.h"

namespace platform {

GameObject* Collision2D::gameObject() const {
    Collider2D* c = collider.get();
    return c ? &c->gameObject() : nullptr;
}

Transform* Collision2D::transform() const {
    Collider2D* c = collider.get();
    return c ? &c->transform() : nullptr;
}

}  // namespace platform
