#pragma once
// A bridge made of loose pieces: BreakPieces throws every piece away from the
// bridge's centre and up, sets it spinning and bobbing as it falls, plays the
// breaking sound and removes the bridge 2 seconds later. A bridge breaks once.
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/MonoBehaviour.h"

#include <vector>

namespace game {

class BreakBridge : public platform::MonoBehaviour {
public:
    platform::Ref<platform::Transform> centerPoint;
    std::vector<platform::Ref<platform::Rigidbody>> pieces;
    platform::Ref<platform::AudioSource> soundsOfBreaking;

    void BreakPieces();
    bool broken() const { return broken_; }

private:
    void Throw(platform::Rigidbody& piece) const;
    bool broken_ = false;
};

}  // namespace game
