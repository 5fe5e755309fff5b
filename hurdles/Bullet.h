#pragma once
// A projectile: it flies straight toward its target at `speed`; touching one of the
// character's body parts hides it and, unless it is harmless, knocks the character
// down and fails the level. An action's goal may count it (deflected into the goal). A
// stone (`ImStone`) never harms: it rolls forward while the character pushes it.
#include "character/ActionHazard.h"
#include "character/Opponent.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/scene/MonoBehaviour.h"

#include <string>

namespace game {

class Bullet : public platform::MonoBehaviour, public CountedProjectile {
public:
    static constexpr float kFailDelay = 1.0f;
    static constexpr float kStoneSpeed = 0.2f;     // units per second while pushed
    static constexpr float kStoneRoll = 90.0f;     // degrees per second about the world X axis
    static constexpr float kCarryDuration = 0.2f;
    static constexpr float kCarryLongest = 0.5f;
    static constexpr float kRepeatDelay = 0.5f;

    bool ImStone = false;
    bool hit = false;
    bool killThePlayer = true;
    platform::Ref<platform::Transform> target;
    float speed = 0.0f;
    std::string failReason;
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::Transform> initialPosition;
    platform::Ref<platform::Transform> standingAgainPoint;
    // The shooter (a fighter, as an Opponent): the one the level names, else the one in the parents.
    platform::Ref<platform::MonoBehaviour> fighterControl;
    platform::Vector3 startingpos;
    platform::Ref<platform::GameObject> Player;
    bool movedPlayer = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;

    void Push(platform::Ref<platform::Transform> getUpPoint);
    platform::Sequence MovePlayer(platform::Vector3 pos);
    void CheckFightEnd();
    void HelloG();
    void SetHitFalse();
    void ShowMissionFailPanal();
    void setPositionToOriginal();

    // ---- CountedProjectile ----
    bool Flies() const override { return bool(target); }

private:
    Opponent* Shooter() const;
    void Strike();
};

}  // namespace game
