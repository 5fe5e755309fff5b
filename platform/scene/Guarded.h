#pragma once
// Runs one of a component's callbacks so that an exception it throws is logged (with the
// callback, the component type and its object) instead of ending the frame.
#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include <exception>
#include <string>

namespace platform {

template <class F>
void Guarded(Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of " + c.typeName() + " on \"" + c.gameObject().name + "\" failed: " + e.what());
    }
}

}  // namespace platform
