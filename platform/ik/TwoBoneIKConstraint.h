#pragma once
// Puts a chain's tip (a hand holding a handle) on a target, bending toward the
// hint when one is set. Its weight is multiplied by the weight of the Rig above
// it (a disabled rig counts as 0). Applied after the full-body solvers.
#include "platform/ik/BoneRestore.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

#include <vector>

namespace platform {

class TwoBoneIKConstraint : public Behaviour {
public:
    Ref<Transform> root, mid, tip, target, hint;
    float weight = 1.0f;

    // Constraint weight times its rig's.
    float EffectiveWeight() const;
    void Solve();

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<TwoBoneIKConstraint*>& Enabled();

private:
    BoneRestore restore_;
};

}  // namespace platform
