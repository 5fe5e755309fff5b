#pragma once
// A designer's event volume: callback lists run on the level's first frame, after a
// delay, and when the character, any collider or a collider of a chosen tag enters.
// Its ready-made actions work on the character (the object whose animation controller
// it found: speed, run/walk/idle, pose, position, gravity, turn axis, props), the
// gameplay camera (view and field of view), non-player characters and objects.
#include "platform/animation/Animator.h"
#include "platform/core/RunLocal.h"
#include "platform/physics/Collider.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Sequence.h"

#include <string>

namespace game {

class TriggerEvent : public platform::MonoBehaviour {
public:
    static inline platform::RunLocal<platform::Ref<TriggerEvent>> Instance;

    platform::CallbackList startEvent;
    platform::CallbackList delayEvent;
    bool isTriggerEnterEvent = false;
    platform::CallbackList triggerEnterEvent;
    bool isAnyTriggerInvoke = false;
    platform::CallbackList anyTriggerEvent;
    bool isTagTriggerInvoke = false;
    std::string triggerTag;
    platform::CallbackList tagTriggerEvent;
    platform::Ref<platform::Animator> playerAnim;
    platform::Ref<platform::Transform> NPCTransform;
    platform::Ref<platform::Collider> col;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;

    // Runs delayEvent `f` seconds of game time later.
    void DelayEventTrigger(float f);

    // ---- actions for the callback lists ----
    void DestroyGO(platform::Ref<platform::GameObject> target);
    void changeGravity(bool on);
    void ChangeGetUpPoint();
    void PrintString(std::string text);
    void ResetCamera(int index);
    void ResetCamFOV(float fov);
    void StopPlayer();
    void ResumePlayer();
    void PlayerWalkEnable();
    void PlayerRunEnable();
    void PlayerIdle();
    void SetPlayerAnimation(std::string state);
    void SwitchTurnAxis(bool turnAboutY);
    void SetPlayAnimSpeed(float speed);
    void TurnPlayerAngle_Yaxis(float degrees);
    void TurnNPCAngle_YAxis(platform::Ref<platform::Transform> npc);
    void StopGame();
    void SetPlayerScale(float scale);
    void SetPlayerPosition(platform::Ref<platform::Transform> place);
    void SetNPCTargetPos(platform::Ref<platform::Transform> place);
    void SetNPCPos(platform::Ref<platform::Transform> npc);
    void SetSpeicalProp(int prop);
    void SetSphereOnHands();

private:
    platform::Sequence RunDelayEvent(float f);
    void FindCharacter();
    // The character's animation controller: the one found on the first frame, or the
    // current character's when that one is gone (a character switch).
    platform::Animator* Character();
    platform::Transform* CharacterTransform();
    platform::Rigidbody* CharacterBody();
    // The run and walk switches: the character's controller has them as triggers,
    // older controllers as flags; both are driven the same way.
    void SetMoveSwitch(const std::string& name, bool on);
};

}  // namespace game
