#pragma once
#include "platform/core/RunLocal.h"
#include "platform/scene/Component.h"

namespace platform {

// The ears of the scene (it sits on the main camera). Its static volume scales every
// sound: the game's sound switch sets it to 0 or 1.
class AudioListener : public Behaviour {
public:
    static inline RunLocal<float> volume{1.0f};
};

}  // namespace platform
