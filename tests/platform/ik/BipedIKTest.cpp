/*
 * Poses a small skeleton through the IK components and measures where its bones land after an
 * engine step. The fixture builds the hero at known world positions and fills the solver's
 * references; a test then places goals, sets effector weights, calls Frame and reads the bone
 * transforms back. Weights and goals stay set between frames, so a test that steps more than once
 * changes just the value it examines. One test puts a rig constraint on the same arm to check
 * which of the two solves runs last.
 */
#include "platform/ik/FullBodyBipedIK.h"
#include "platform/ik/IKModule.h"
#include "platform/ik/Rig.h"
#include "platform/ik/TwoBoneIKConstraint.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A T-posed character facing +Z: straight arms along X, straight legs down.
class BipedIKTest : public ::testing::Test {
protected:
    BipedIKTest() {
        InstallIK(engine);
        hero = GameObject::Create("Hero");
        BipedReferences& r = (ik = hero->AddComponent<FullBodyBipedIK>())->references;
        r.root = &hero->transform();
        r.pelvis = Bone("Pelvis", hero->transform(), {0, 1, 0});
        Transform& spine = *Bone("Spine", *r.pelvis, {0, 1.3f, 0});
        r.spine = {&spine};
        r.leftUpperArm = Bone("LeftUpperArm", spine, {-0.2f, 1.5f, 0});
        r.leftForearm = Bone("LeftForearm", *r.leftUpperArm, {-0.5f, 1.5f, 0});
        r.leftHand = Bone("LeftHand", *r.leftForearm, {-0.8f, 1.5f, 0});
        r.rightUpperArm = Bone("RightUpperArm", spine, {0.2f, 1.5f, 0});
        r.rightForearm = Bone("RightForearm", *r.rightUpperArm, {0.5f, 1.5f, 0});
        r.rightHand = Bone("RightHand", *r.rightForearm, {0.8f, 1.5f, 0});
        // Side -1 is the left leg and 1 the right. Thigh and calf are both 0.45 long, so a leg
        // reaches 0.9 when straight.
        for (float side : {-1.0f, 1.0f}) {
            Transform* thigh = Bone("Thigh", *r.pelvis, {0.1f * side, 0.95f, 0});
            Transform* calf = Bone("Calf", *thigh, {0.1f * side, 0.5f, 0});
            Transform* foot = Bone("Foot", *calf, {0.1f * side, 0.05f, 0});
            (side < 0 ? r.leftThigh : r.rightThigh) = thigh;
            (side < 0 ? r.leftCalf : r.rightCalf) = calf;
            (side < 0 ? r.leftFoot : r.rightFoot) = foot;
        }
    }
    // The bone is parented first and then placed in world space, which lets the fixture list plain
    // world coordinates at each depth of the hierarchy.
    Transform* Bone(const char* name, Transform& parent, Vector3 position) {
        Transform& t = GameObject::Create(name, &parent)->transform();
        t.SetPosition(position);
        return &t;
    }
    // A goal has no parent, so it keeps its place when the hero's bones move.
    Transform& Goal(Vector3 position) {
        Transform& t = GameObject::Create("Goal")->transform();
        t.SetPosition(position);
        return t;
    }
    void Frame() { engine.Step(1.0f / 60); }

    Engine engine;
    GameObject* hero = nullptr;
    FullBodyBipedIK* ik = nullptr;
};

TEST_F(BipedIKTest, HandReachesItsGoalAndWeightZeroLeavesThePose) {
    BipedReferences& r = ik->references;
    Quaternion armBefore = r.leftUpperArm->localRotation();
    // Only the target is set here: the first frame relies on the effector's position weight
    // starting at 0.
    ik->solver.leftHandEffector.target = &Goal({-0.4f, 1.3f, 0.3f});
    Frame();
    EXPECT_EQ(r.leftUpperArm->localRotation().x, armBefore.x) << "weight 0 touches nothing";
    EXPECT_EQ(r.leftUpperArm->localRotation().w, armBefore.w);

    ik->solver.leftHandEffector.positionWeight = 1.0f;
    Frame();
    // The goal is about 0.41 from the shoulder and the arm is 0.6 long, so it can be reached only
    // with a bent elbow.
    EXPECT_LT(Vector3::Distance(r.leftHand->position(), {-0.4f, 1.3f, 0.3f}), 1e-4f);
    // A straight arm bends its elbow backwards: the elbow lies behind the shoulder-goal line.
    Vector3 axis = (Vector3(-0.4f, 1.3f, 0.3f) - r.leftUpperArm->position()).normalized();
    // Removes the part of a vector that runs along the shoulder-goal axis, leaving the sideways
    // part that shows which way the elbow points.
    auto across = [&](Vector3 v) { return v - axis * Vector3::Dot(v, axis); };
    EXPECT_GT(Vector3::Dot(across(r.leftForearm->position() - r.leftUpperArm->position()), across(Vector3::back)), 0.01f);

    ik->solver.leftHandEffector.positionWeight = 0.0f;
    Frame();
    EXPECT_LT(Vector3::Distance(r.leftHand->position(), {-0.8f, 1.5f, 0}), 1e-5f)
        << "an unanimated arm goes back to its pose, the solve does not pile up";
}

TEST_F(BipedIKTest, BodyEffectorShiftsThePelvisAndPlantedFeetBendTheKnees) {
    BipedReferences& r = ik->references;
    ik->solver.bodyEffector.target = &Goal({0, 0.8f, 0.1f});
    // Half weight moves the pelvis from (0, 1, 0) half way to (0, 0.8, 0.1), which is (0, 0.9,
    // 0.05).
    ik->solver.bodyEffector.positionWeight = 0.5f;
    ik->solver.leftFootEffector.target = &Goal({-0.1f, 0.05f, 0});
    ik->solver.leftFootEffector.positionWeight = 1.0f;
    Frame();
    EXPECT_LT(Vector3::Distance(r.pelvis->position(), {0, 0.9f, 0.05f}), 1e-5f) << "half way to the goal";
    // The lowered left thigh is about 0.80 from the planted foot while the leg is 0.9 long, so the
    // knee has to give.
    EXPECT_LT(Vector3::Distance(r.leftFoot->position(), {-0.1f, 0.05f, 0}), 1e-4f) << "the planted foot stays";
    EXPECT_GT(r.leftCalf->position().z, 0.06f) << "the knee bends forward";
    // No weight is set on the right foot, so it takes the pelvis shift of (0, -0.1, 0.05)
    // unchanged.
    EXPECT_LT(Vector3::Distance(r.rightFoot->position(), {0.1f, -0.05f, 0.05f}), 1e-5f) << "the free foot rides along";
}

TEST_F(BipedIKTest, RotationWeightTurnsTheHand) {
    BipedReferences& r = ik->references;
    Transform& goal = Goal({0.8f, 1.5f, 0});
    goal.SetRotation(Quaternion::Euler(0, 0, 90));
    // The values are target, position weight and rotation weight: the hand is turned without being
    // pulled.
    ik->solver.rightHandEffector = {&goal, 0.0f, 1.0f};
    Frame();
    EXPECT_NEAR(Quaternion::Angle(r.rightHand->rotation(), goal.rotation()), 0.0f, 0.01f);
}

TEST_F(BipedIKTest, ConstraintRunsAfterTheSolverAndFollowsItsRigWeight) {
    BipedReferences& r = ik->references;
    // The solver and the constraint get different goals for the same hand, both within the arm's
    // 0.6 reach, so the final position tells which one wrote last.
    ik->solver.rightHandEffector = {&Goal({0.5f, 1.2f, 0.3f}), 1.0f, 0.0f};
    GameObject* rigObject = GameObject::Create("Rig", &hero->transform());
    Rig* rig = rigObject->AddComponent<Rig>();
    auto* c = GameObject::Create("HandIK", &rigObject->transform())->AddComponent<TwoBoneIKConstraint>();
    c->root = r.rightUpperArm;
    c->mid = r.rightForearm;
    c->tip = r.rightHand;
    c->target = &Goal({0.4f, 1.7f, 0.2f});
    // The hint lies above the arm, so a bend toward it lifts the elbow over the shoulder's height
    // of 1.5.
    c->hint = &Goal({0.5f, 2.0f, 0});
    Frame();
    EXPECT_LT(Vector3::Distance(r.rightHand->position(), {0.4f, 1.7f, 0.2f}), 1e-4f) << "the constraint has the last word";
    EXPECT_GT(r.rightForearm->position().y, 1.5f) << "the elbow bends toward the hint";

    rig->weight = 0.0f;
    Frame();
    EXPECT_LT(Vector3::Distance(r.rightHand->position(), {0.5f, 1.2f, 0.3f}), 1e-4f) << "rig weight 0: the solver's pose";
    // The weight goes back to 1 first, so a zero effective weight can come only from the disabled
    // rig.
    rig->weight = 1.0f;
    rig->SetEnabled(false);
    Frame();
    EXPECT_FLOAT_EQ(c->EffectiveWeight(), 0.0f);
}

TEST_F(BipedIKTest, DisabledSolverLeavesThePose) {
    // The effector has full weight and a reachable goal, so the pose can survive only because the
    // component is disabled.
    ik->solver.leftHandEffector = {&Goal({-0.4f, 1.3f, 0.3f}), 1.0f, 0.0f};
    ik->SetEnabled(false);
    Frame();
    EXPECT_LT(Vector3::Distance(ik->references.leftHand->position(), {-0.8f, 1.5f, 0}), 1e-6f);
}

}  // namespace
}  // namespace platform
