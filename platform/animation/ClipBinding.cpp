/*
 * Resolves the curve paths of a clip to pose slots once, so that sampling a frame needs no bone
 * lookups. Sample walks the slots by curve index, so it must get the clip and the pose that Bind
 * was given.
 */
#include "platform/animation/ClipBinding.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>

namespace platform {

void ClipBinding::Bind(const AnimationClip& clip, Transform& root, Pose& pose, bool includeRoot) {
    // Filling both lists afresh lets a binding be reused for another clip without keeping old
    // slots or hints.
    slots_.assign(clip.curves.size(), -1);
    hints_.assign(clip.curves.size(), 0);
    for (size_t i = 0; i < clip.curves.size(); ++i) {
        const std::string& path = clip.curves[i].path;
        if (path.empty()) {
            if (includeRoot) slots_[i] = pose.Slot(root);
            continue;
        }
        if (Transform* bone = root.Find(path))
            slots_[i] = pose.Slot(*bone);
        else
            Log::Dev(fmt::format("animation on \"{}\": clip \"{}\" animates \"{}\", which it does not have",
                                 root.gameObject().name, clip.name, path));
    }
}

void ClipBinding::Sample(const AnimationClip& clip, float time, float weight, Pose& pose) {
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i] < 0) continue;
        const ClipCurve& curve = clip.curves[i];
        pose.Blend(slots_[i], curve.property, curve.Sample(time, hints_[i]), weight);
    }
}

}  // namespace platform
