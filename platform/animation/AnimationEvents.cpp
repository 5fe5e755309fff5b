/*
 * Offers an event by method name to an object's components through the type registry, and stops
 * early if a handler destroys the object.
 */
#include "platform/animation/AnimationEvents.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeRegistry.h"

#include <fmt/format.h>

namespace platform {

bool AnimationEvents::Dispatch(GameObject& object, const AnimationEvent& event) {
    bool received = false;
    // By index: a receiver may add components while we go.
    for (size_t i = 0; i < object.components().size() && !object.destroyed(); ++i) {
        Component& c = *object.components()[i];
        if (!c.destroyed() && Registry().Call(c, event.functionName, event.arg)) received = true;
    }
    // An object destroyed by a handler is not reported, even if no call had succeeded.
    if (!received && !object.destroyed())
        Log::Error(fmt::format("animation event \"{}\" on \"{}\" has no receiver", event.functionName, object.name));
    return received;
}

}  // namespace platform
