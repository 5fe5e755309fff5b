/*
 * Keeps the shared list of enabled colliders, in enabling order, and finds a collider's body by
 * searching its object and those above.
 */
#include "platform/ui/Collider2D.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Physics2D.h"
#include "platform/ui/Rigidbody2D.h"

#include <algorithm>

namespace platform {

namespace {
std::vector<Collider2D*>& Live() {
    static std::vector<Collider2D*> colliders;
    return colliders;
}
}  // namespace

const std::vector<Collider2D*>& Collider2D::allColliders() { return Live(); }

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(); }

void Collider2D::OnEnable() { Live().push_back(this); }

void Collider2D::OnDisable() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // The collider has already left the list when its contacts are ended, so exit callbacks that
    // read allColliders no longer see it.
    Physics2D::EndContacts(*this);
}

}  // namespace platform
