#pragma once
// A moving danger on an action's end trigger (a swinging log, a striking hammer) with its
// own animation controller: the action's start wakes it ("AttackSpeed"); touching one
// of the character's body parts before the action completes knocks the character down
// as a ragdoll in slow motion and fails the level, or, with `GiveMeAnotherChance` -1,
// carries the character back to the standing point so the action can be tried again.
#include "character/ActionHazard.h"
#include "platform/animation/Animator.h"
#include "platform/core/RunLocal.h"
#include "platform/physics/Collider.h"
#include "platform/scene/MonoBehaviour.h"

#include <string>

namespace game {

class AttackingHurdle : public platform::MonoBehaviour, public ActionHazard {
public:
    static constexpr int kAnotherChance = -1;
    static constexpr float kSlowMotion = 0.25f;
    static constexpr float kFailDelay = 1.0f;     // game seconds (4 real ones in slow motion)
    static constexpr float kCarryDuration = 1.0f;
    static constexpr float kCarryLongest = 1.2f;

    // Strikes of this run that gave the character another chance (what a player has seen).
    static inline platform::RunLocal<int> chancesGiven{0};

    bool hit = false;
    float attackSpeed = 0.0f;
    int force = 100;
    platform::Ref<platform::Animator> animator;
    std::string failReason;
    int GiveMeAnotherChance = -2;
    platform::Ref<platform::Transform> standingPoint;
    bool movedPlayer = false;

    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void Attack();
    void GiveMeAChance();
    platform::Sequence MovePlayer(platform::Vector3 pos);
    void ShowMissionFailPanal();

    // ---- ActionHazard ----
    void ActionStarted() override;
    void ActionCompleted() override;
    platform::Transform* ThrowsFrom() override { return &transform(); }

private:
    platform::Animator* Controller();
    void KnockDown(platform::Collider& part);
};

}  // namespace game
