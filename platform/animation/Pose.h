#pragma once
// The local pose an animator builds in one frame: for each bone it drives, the
// blended position, rotation and scale, written to the transforms at the end.
// Bones a frame does not touch keep whatever they had.
#include "platform/animation/AnimationClip.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

#include <cstdint>
#include <vector>

namespace platform {

class Pose {
public:
    // The slot of a bone (added on first use).
    int Slot(Transform& bone);
    size_t size() const { return bones_.size(); }
    void Clear() { bones_.clear(); }

    // Starts a frame from the bones' current local values.
    void Capture();
    // Moves one property toward `value` by `weight` (1 replaces it).
    void Blend(int slot, ClipProperty property, const Vector4& value, float weight);
    // Writes every property blended since Capture.
    void Apply() const;

private:
    struct Bone {
        Ref<Transform> transform;
        Vector3 position, scale;
        Quaternion rotation;
        uint8_t written = 0;
    };
    std::vector<Bone> bones_;
};

}  // namespace platform
