/*
 * Turns the root and mid bones of one chain so that its tip reaches a target; the tip's own
 * rotation is not written. BoneRestore brackets each Solve, including those that find nothing to
 * do.
 */
#include "platform/ik/TwoBoneIKConstraint.h"

#include "platform/ik/Rig.h"
#include "platform/ik/TwoBoneIK.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace platform {
namespace {

std::vector<TwoBoneIKConstraint*>& EnabledList() {
    static std::vector<TwoBoneIKConstraint*> list;
    return list;
}

}  // namespace

const std::vector<TwoBoneIKConstraint*>& TwoBoneIKConstraint::Enabled() { return EnabledList(); }

void TwoBoneIKConstraint::OnEnable() { EnabledList().push_back(this); }

void TwoBoneIKConstraint::OnDisable() {
    std::erase(EnabledList(), this);
    restore_.Undo();
}

// Both factors are clamped before multiplying: 0.8 under a rig at 0.5 gives 0.4, and without a rig
// it stays 0.8.
float TwoBoneIKConstraint::EffectiveWeight() const {
    float w = std::clamp(weight, 0.0f, 1.0f);
    if (Rig* rig = GetComponentInParent<Rig>())
        w *= rig->isActiveAndEnabled() ? std::clamp(rig->weight, 0.0f, 1.0f) : 0.0f;
    return w;
}

void TwoBoneIKConstraint::Solve() {
    // Runs before the weight and references are checked, so a chain whose weight drops to 0 goes
    // back to its unsolved pose.
    restore_.Begin({root.get(), mid.get()});
    float w = EffectiveWeight();
    if (root && mid && tip && target && w > 0.0f) {
        TwoBoneChain chain{root->position(), mid->position(), tip->position(), root->rotation(), mid->rotation()};
        Vector3 hintPoint = hint ? hint->position() : Vector3::zero;
        TwoBoneSolution s = TwoBoneIK::Solve(chain, target->position(), w, hint ? &hintPoint : nullptr);
        root->SetRotation(s.rootRotation);
        mid->SetRotation(s.midRotation);
    }
    restore_.End();
}

}  // namespace platform
