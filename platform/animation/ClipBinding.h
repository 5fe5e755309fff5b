#pragma once
// One clip bound to the bones of one animated object: which pose slot each of
// its curves drives, and where each curve's last sample was (for fast lookups).
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Pose.h"

#include <vector>

namespace platform {

class ClipBinding {
public:
    // Finds the bone of every curve below `root`. Curves of `root` itself are bound
    // only with `includeRoot`; curves of missing bones stay unbound (and are logged).
    void Bind(const AnimationClip& clip, Transform& root, Pose& pose, bool includeRoot);
    // Blends the clip at `time` seconds into the pose with `weight`.
    void Sample(const AnimationClip& clip, float time, float weight, Pose& pose);

private:
    std::vector<int> slots_;  // per curve; -1 unbound
    std::vector<int> hints_;
};

}  // namespace platform
