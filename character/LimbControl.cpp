/*
 * Moves limbs between the animation and the player by way of effector weights, switches and limb
 * targets. DoAction prepares a limb's handle and goal, sets its switch, then runs SetIKToggles
 * over the whole list, which zeroes the weights and shows or hides each target. RagdollToggle uses
 * the same path to take the limbs back before it turns the rig off.
 */
#include "character/LimbControl.h"

#include "character/Drager.h"
#include "character/IkTargetMove.h"
#include "character/LevelStage.h"
#include "character/PlayerIKSetup.h"
#include "platform/core/Time.h"
#include "platform/ik/FullBodyBipedIK.h"
#include "platform/render/Material.h"
#include "platform/ui/Toggle.h"

namespace game {

namespace {

constexpr int kAnimatedSwitch = 5;

// The effector a limb drives: spine -> body, hands -> hands, legs -> feet.
platform::IKEffector* EffectorOf(platform::FullBodyBipedIK* ik, IKType limb) {
    if (!ik) return nullptr;
    platform::BipedIKSolver& s = ik->solver;
    switch (limb) {
        case IKType::spine: return &s.bodyEffector;
        case IKType::leftHand: return &s.leftHandEffector;
        case IKType::rightHand: return &s.rightHandEffector;
        case IKType::leftLeg: return &s.leftFootEffector;
        case IKType::rightLeg: return &s.rightFootEffector;
    }
    // Reached by values cast from integers outside the five limbs.
    return nullptr;
}

}  // namespace

void LimbControl::SetIKWeight(IKType iKType, float weight) {
    if (platform::IKEffector* e = EffectorOf(playerIK.get(), iKType)) e->positionWeight = weight;
}

// A missing rig or unknown limb gives false too, so false alone does not prove that the weight is
// above 0.
bool LimbControl::GetIKWeight(IKType iKType) const {
    const platform::IKEffector* e = EffectorOf(playerIK.get(), iKType);
    return e && e->positionWeight == 0.0f;
}

bool LimbControl::CheckIKWeightActive() const {
    for (int limb = 0; limb < kLimbCount; ++limb) {
        const platform::IKEffector* e = EffectorOf(playerIK.get(), IKType(limb));
        if (!e || e->positionWeight != 1.0f) return false;
    }
    return true;
}

void LimbControl::SetIKToggles(IKType iKType) {
    const int limb = int(iKType);
    if (!IsLimb(limb)) return;
    // Done before the target lookup, so a limb without a target still loses its weight.
    SetIKWeight(iKType, 0.0f);
    IkTargetMove* target = size_t(limb) < bonesIks.size() ? bonesIks[size_t(limb)].get() : nullptr;
    if (!target) return;
    const platform::Toggle* toggle = size_t(limb) < toggles.size() ? toggles[size_t(limb)].get() : nullptr;
    // A missing switch counts as off and hides the target.
    target->gameObject().SetActive(toggle && toggle->isOn());
    target->ResetIK();
}

void LimbControl::GetToggleInput(int iKType) { SetIKToggles(IKType(iKType)); }

void LimbControl::DoAction(IKType iKType, bool status, platform::Ref<platform::Transform> endTarget, float weight,
                          bool invertAxis) {
    const int limb = int(iKType);
    if (!IsLimb(limb)) return;
    IkTargetMove* target = size_t(limb) < bonesIks.size() ? bonesIks[size_t(limb)].get() : nullptr;
    if (status && target) {
        // Handle and goal are filled in before the switch changes, because its callback can show
        // the target at once.
        if (Drager* handle = target->uiTarget ? target->uiTarget->GetComponent<Drager>() : nullptr) {
            handle->ikWeight = weight;
            handle->invertAxis = invertAxis;
        }
        target->endTarget = endTarget;
    }
    if (size_t(limb) < toggles.size() && toggles[size_t(limb)]) toggles[size_t(limb)]->SetIsOn(status);
    // The list also holds the animated switch at index 5, which SetIKToggles ignores as no limb.
    for (size_t i = 0; i < toggles.size(); ++i) SetIKToggles(IKType(i));
}

void LimbControl::EndAction() {
    if (!rootbonepos || !playerIK || !playerIK->references.pelvis) return;
    rootbonepos->SetPosition(playerIK->references.pelvis->position());
}

void LimbControl::RagdollToggle(bool shouldCamerShake) {
    if (toggles.size() <= size_t(kAnimatedSwitch) || !toggles[kAnimatedSwitch]) return;
    const bool animated = toggles[kAnimatedSwitch]->isOn();
    // Going limp first switches everything off and zeroes the weights, while the solver is still
    // enabled.
    if (!animated)
        for (size_t i = 0; i < toggles.size(); ++i) {
            if (toggles[i]) toggles[i]->SetIsOn(false);
            SetIKToggles(IKType(i));
        }
    if (playerIK) playerIK->SetEnabled(animated);
    if (playerAnimator) playerAnimator->SetEnabled(animated);
    if (playerIKSetup) playerIKSetup->Ragdoll(animated, shouldCamerShake);
}

void LimbControl::LateUpdate() {
    if (water) water->mainTextureOffset.y += platform::Time::deltaTime * 0.02f;
    if (const LevelStage* level = Stage(); level && level->isWorldMode) return;
    // The follower stays on the pelvis until all five weights are 1; a single limb at 0.5 keeps it
    // following.
    if (!CheckIKWeightActive()) EndAction();
}

}  // namespace game
