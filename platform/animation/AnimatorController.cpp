/*
 * Looks up states and parameters by name and lists the clips a controller plays; lookups return
 * the position of the first match, or -1.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>

namespace platform {

int AnimatorLayer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return int(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return int(i);
    return -1;
}

// Clips are compared by pointer and kept in the order of first use; the pointers stay owned by the
// states.
std::vector<const AnimationClip*> AnimatorController::Clips() const {
    std::vector<const AnimationClip*> clips;
    for (const AnimatorLayer& layer : layers)
        for (const AnimatorState& state : layer.states)
            if (state.clip && std::find(clips.begin(), clips.end(), state.clip.get()) == clips.end())
                clips.push_back(state.clip.get());
    return clips;
}

}  // namespace platform
