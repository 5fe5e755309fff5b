#pragma once
// Keeps IK from piling up on bones that nothing animates: before a solver runs
// it puts each of its bones back to the pose it had before the last solve, when
// no one has touched the bone since (an animated bone has fresh values anyway).
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

#include <vector>

namespace platform {

class BoneRestore {
public:
    // Before solving: restore untouched bones, remember the pose to restore next time.
    void Begin(std::initializer_list<Transform*> bones);
    // After solving: remember what the solve left, to recognise it next time.
    void End();
    // The solver stops: bones it left untouched since go back to their pose before it.
    void Undo();

private:
    struct Bone;
    static bool Untouched(const Bone& b, const Transform& t);

    struct Bone {
        Ref<Transform> transform;
        Vector3 position, solvedPosition;
        Quaternion rotation, solvedRotation;
        bool solved = false;
    };
    std::vector<Bone> bones_;
};

}  // namespace platform
