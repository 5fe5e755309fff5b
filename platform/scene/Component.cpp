/*
 * Implements the parts of Component and Behaviour that need the owning game object, the type
 * registry or the engine. Names, tags and the transform are read through the owner, so they need a
 * component that is already attached.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Engine.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(std::string_view t) const { return gameObject_->tag == t; }

bool Component::isActiveAndEnabled() const {
    return !destroyed() && enabledSelf() && gameObject_ && gameObject_->activeInHierarchy();
}

const TypeInfo* Component::typeInfo() const {
    // A failed lookup leaves type_ null, so an unregistered type is looked up again on the next
    // call.
    if (!type_) type_ = Registry().Of(*this);
    return type_;
}

const std::string& Component::typeName() const {
    static const std::string unregistered = "(unregistered component)";
    return typeInfo() ? type_->name : unregistered;
}

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is already stored, so under an inactive object the switch takes effect when the
    // engine activates that object and reads enabledSelf.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed() || !Engine::HasCurrent()) return;
    if (on)
        Engine::Current().ActivateComponent(*this);
    else
        Engine::Current().DeactivateComponent(*this);
}

}  // namespace platform
