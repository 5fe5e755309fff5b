/*
 * Collects blended bone values and writes them to the transforms in one go. Slots are handed out
 * first; then a frame runs Capture, some Blend calls and Apply, with the written bits telling
 * Apply which properties to touch.
 */
#include "platform/animation/Pose.h"

namespace platform {
namespace {

uint8_t Bit(ClipProperty p) { return uint8_t(1u << int(p)); }

}  // namespace

int Pose::Slot(Transform& bone) {
    // A bone asked for twice gets the same slot, so clips that drive it blend into one entry.
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].transform.get() == &bone) return int(i);
    bones_.push_back({Ref<Transform>(bone), {}, {}, {}, 0});
    return int(bones_.size()) - 1;
}

void Pose::Capture() {
    for (Bone& b : bones_) {
        // Cleared even when the transform is gone, so nothing from the last frame is applied.
        b.written = 0;
        if (Transform* t = b.transform.get()) {
            b.position = t->localPosition();
            b.rotation = t->localRotation();
            b.scale = t->localScale();
        }
    }
}

// Calls build on each other, so order matters: a position x of 10 blended toward 20 with weight
// 0.25 becomes 12.5, while weight 1 discards what came before. The slot is not range-checked.
void Pose::Blend(int slot, ClipProperty property, const Vector4& value, float weight) {
    Bone& b = bones_[slot];
    b.written |= Bit(property);
    switch (property) {
        case ClipProperty::LocalPosition:
            b.position = weight >= 1.0f ? Vector3(value) : Vector3::LerpUnclamped(b.position, value, weight);
            break;
        case ClipProperty::LocalScale:
            b.scale = weight >= 1.0f ? Vector3(value) : Vector3::LerpUnclamped(b.scale, value, weight);
            break;
        case ClipProperty::LocalRotation: {
            Quaternion q = Quaternion::Normalize({value.x, value.y, value.z, value.w});
            b.rotation = weight >= 1.0f ? q : Quaternion::Slerp(b.rotation, q, weight);
            break;
        }
    }
}

void Pose::Apply() const {
    for (const Bone& b : bones_) {
        Transform* t = b.written ? b.transform.get() : nullptr;
        if (!t) continue;
        if (b.written & Bit(ClipProperty::LocalPosition)) t->SetLocalPosition(b.position);
        if (b.written & Bit(ClipProperty::LocalRotation)) t->SetLocalRotation(b.rotation);
        if (b.written & Bit(ClipProperty::LocalScale)) t->SetLocalScale(b.scale);
    }
}

}  // namespace platform
