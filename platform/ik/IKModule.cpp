/*
 * Connects the IK components to the engine, through a hook that solves them and a registration
 * that names their fields. The hook handles full-body solvers first and two-bone constraints
 * second, so a constraint starts from joints the body pass has already placed. Both passes use the
 * same template, which works on a copy of the component class's enabled list.
 */
#include "platform/ik/IKModule.h"

#include "platform/ik/FullBodyBipedIK.h"
#include "platform/ik/Rig.h"
#include "platform/ik/TwoBoneIKConstraint.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {
namespace {

// Solves every component enabled at the start of the pass that is still enabled at its turn.
template <class T>
void SolveAll(std::vector<T*>& scratch) {
    // OnEnable and OnDisable edit the list behind Enabled(), and such an edit during a direct loop
    // over it would invalidate the iterators.
    scratch.assign(T::Enabled().begin(), T::Enabled().end());
    // A component disabled by an earlier Solve is still in the copy, hence the check at its turn.
    // One enabled during the pass is solved from the next pass on.
    for (T* c : scratch)
        if (!c->destroyed() && c->isActiveAndEnabled()) c->Solve();
}

void SolveIK() {
    // Static so that their storage is reused from frame to frame. Pointers left over from the last
    // pass are replaced by assign before they are read.
    static std::vector<FullBodyBipedIK*> solvers;
    static std::vector<TwoBoneIKConstraint*> constraints;
    SolveAll(solvers);
    SolveAll(constraints);
}

}  // namespace

void InstallIK(Engine& engine) { engine.AddPhaseHook(Phase::Animate, 200, SolveIK); }

void RegisterIKTypes(TypeRegistry& registry) {
    // The names are separate strings, so renaming a member leaves its registered name as it was,
    // and a new member needs its own line here.
    registry.Struct<BipedReferences>("BipedReferences")
        .Field("root", &BipedReferences::root)
        .Field("pelvis", &BipedReferences::pelvis)
        .Field("spine", &BipedReferences::spine)
        .Field("head", &BipedReferences::head)
        .Field("leftUpperArm", &BipedReferences::leftUpperArm)
        .Field("leftForearm", &BipedReferences::leftForearm)
        .Field("leftHand", &BipedReferences::leftHand)
        .Field("rightUpperArm", &BipedReferences::rightUpperArm)
        .Field("rightForearm", &BipedReferences::rightForearm)
        .Field("rightHand", &BipedReferences::rightHand)
        .Field("leftThigh", &BipedReferences::leftThigh)
        .Field("leftCalf", &BipedReferences::leftCalf)
        .Field("leftFoot", &BipedReferences::leftFoot)
        .Field("rightThigh", &BipedReferences::rightThigh)
        .Field("rightCalf", &BipedReferences::rightCalf)
        .Field("rightFoot", &BipedReferences::rightFoot);
    registry.Struct<IKEffector>("IKEffector")
        .Field("target", &IKEffector::target)
        .Field("positionWeight", &IKEffector::positionWeight)
        .Field("rotationWeight", &IKEffector::rotationWeight);
    registry.Struct<BipedIKSolver>("BipedIKSolver")
        .Field("bodyEffector", &BipedIKSolver::bodyEffector)
        .Field("leftHandEffector", &BipedIKSolver::leftHandEffector)
        .Field("rightHandEffector", &BipedIKSolver::rightHandEffector)
        .Field("leftFootEffector", &BipedIKSolver::leftFootEffector)
        .Field("rightFootEffector", &BipedIKSolver::rightFootEffector);
    // The BoneRestore member is left out: it is working state that Begin and End fill from the
    // bones.
    registry.Type<FullBodyBipedIK>("FullBodyBipedIK")
        .Field("references", &FullBodyBipedIK::references)
        .Field("solver", &FullBodyBipedIK::solver);
    registry.Type<Rig>("Rig").Field("weight", &Rig::weight);
    registry.Type<TwoBoneIKConstraint>("TwoBoneIKConstraint")
        .Field("root", &TwoBoneIKConstraint::root)
        .Field("mid", &TwoBoneIKConstraint::mid)
        .Field("tip", &TwoBoneIKConstraint::tip)
        .Field("target", &TwoBoneIKConstraint::target)
        .Field("hint", &TwoBoneIKConstraint::hint)
        .Field("weight", &TwoBoneIKConstraint::weight);
}

}  // namespace platform
