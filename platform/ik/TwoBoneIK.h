#pragma once
// The analytic two-bone solve behind every limb: upper bone (root -> mid),
// lower bone (mid -> tip). Pure maths on world positions and rotations.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

// World pose of a chain: joint positions and the world rotations of root and mid.
struct TwoBoneChain {
    Vector3 root, mid, tip;
    Quaternion rootRotation, midRotation;
};

struct TwoBoneSolution {
    Quaternion rootRotation, midRotation;
};

class TwoBoneIK {
public:
    // World rotations for root and mid that put the tip on `target`, or, when the
    // target is out of reach, stretch the chain straight toward it. The bend stays
    // in the chain's current plane unless `hint` is given: then the mid joint bends
    // toward the hint point. `weight` 0..1 blends from the given pose to the solve.
    // Degenerate chains (a bone of no length, a target on the root) come back unchanged.
    static TwoBoneSolution Solve(const TwoBoneChain& chain, const Vector3& target, float weight,
                                 const Vector3* hint = nullptr);

    // The shortest rotation turning direction `from` onto `to`, exact for small angles.
    static Quaternion Align(const Vector3& from, const Vector3& to);
};

}  // namespace platform
