/*
 * Takes two snapshots of each bone's local pose around a solve: Begin records the pose going in,
 * End the pose coming out. If a bone still has its outgoing pose at the next Begin or at an Undo,
 * it gets the incoming one back.
 */
#include "platform/ik/BoneRestore.h"

namespace platform {
namespace {

// Exact, with no tolerance: even a tiny outside change counts as a touch and is kept.
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

}  // namespace

bool BoneRestore::Untouched(const Bone& b, const Transform& t) {
    return b.solved && Same(t.localPosition(), b.solvedPosition) && Same(t.localRotation(), b.solvedRotation);
}

void BoneRestore::Begin(std::initializer_list<Transform*> bones) {
    if (bones_.size() != bones.size()) bones_.assign(bones.size(), Bone{});
    size_t i = 0;
    for (Transform* t : bones) {
        Bone& b = bones_[i++];
        if (b.transform.get() != t) b = Bone{Ref<Transform>(t)};
    }
    // Must run before the loop below, which would otherwise record the solved pose as the one to
    // return to.
    Undo();
    for (Bone& b : bones_) {
        if (Transform* t = b.transform.get()) {
            b.position = t->localPosition();
            b.rotation = t->localRotation();
        }
    }
}

void BoneRestore::Undo() {
    for (Bone& b : bones_) {
        Transform* t = b.transform.get();
        if (t && Untouched(b, *t)) {
            t->SetLocalPosition(b.position);
            t->SetLocalRotation(b.rotation);
        }
        // Cleared even for touched bones, so a second Undo without an End between them changes
        // nothing.
        b.solved = false;
    }
}

void BoneRestore::End() {
    for (Bone& b : bones_) {
        if (Transform* t = b.transform.get()) {
            b.solvedPosition = t->localPosition();
            b.solvedRotation = t->localRotation();
            b.solved = true;
        }
    }
}

}  // namespace platform
