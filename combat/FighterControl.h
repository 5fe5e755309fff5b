#pragma once
// An opponent fighter, on the opponent's root: the goal (end trigger) of a fight task.
// When the action starts it strikes with its current move; the player's limb touching
// its body is a hit. Without a health component the first hit knocks it out (it falls
// as a ragdoll); with one it takes 25 per hit, reels back and comes at the character
// again with its next move (the next task), until its health is gone and the level is
// won — or, with `continueOnDeath`, the level goes on with its next task.
#include "character/IKType.h"
#include "character/GetUpPointHolder.h"
#include "character/Opponent.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/RunLocal.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/MonoBehaviour.h"
#include "shell/CharacterGenderType.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class HealthController;

class FighterControl : public platform::MonoBehaviour, public Opponent, public GetUpPointHolder {
public:
    static constexpr float kDamagePerHit = 25.0f;
    static constexpr float kKnockOutThrow = -20.0f;  // along the opponent's forward
    static constexpr float kRemoveAfter = 10.0f;     // seconds a knocked-out opponent lies
    static constexpr float kGenderCheckDelay = 2.0f;
    static constexpr float kWinPanelDelay = 2.0f;
    static constexpr int kBeatenCameraView = 9;

    // The death clip last taken (-1: none yet); reset whenever an opponent is enabled.
    static inline platform::RunLocal<int> deathClipIdx{-1};

    platform::Ref<platform::Transform> playerRoot;
    platform::Ref<platform::Rigidbody> playerBone;
    platform::Ref<platform::GameObject> Weapon;
    std::shared_ptr<platform::AudioClip> deathClip;
    std::vector<std::shared_ptr<platform::AudioClip>> deathClipMale, deathClipFemale;
    bool continueOnDeath = false;
    platform::Ref<platform::Animator> animator;
    int attackIndex = 0;
    float attackSpeed = 1.0f;
    std::vector<platform::Ref<platform::Rigidbody>> Rigidbodys;
    std::vector<platform::Ref<platform::Collider>> Colliders;
    int cameraPosition = 0;
    platform::Ref<platform::Transform> cameraPos;
    float timeToSwitchCameraPosition = 0.0f;
    std::vector<IKType> actionIks;
    platform::Ref<HealthController> healthController;
    std::shared_ptr<platform::Sprite> FighterSprite;
    bool dead = false;
    std::string FighterName;
    CharacterGenderType genderType = CharacterGenderType::Male;
    std::vector<std::string> femaleCharactersName{"Doctor", "Fancy Lady", "Granny", "Jogger Woman", "Suit lady"};

    void Awake() override;
    void OnEnable() override;
    void OnCollisionEnter(platform::Collision& collision) override;
    // The character's limb targets are trigger volumes: their touch arrives as a trigger entry.
    void OnTriggerEnter(platform::Collider& other) override;

    void CheckCharacterGender();
    // The next death clip of the opponent's gender, in turn (null when that list is empty).
    std::shared_ptr<platform::AudioClip> DeathClip();
    void Attack() override;
    void StopAttack(bool status) override;
    void RestartAttack() override;
    void RepeatExchange() override;
    void WeaponOnOff(int status);
    void ResetCamera();
    // The hit: `point` is where the character's limb touched, `by` what touched.
    void CheckTargetComplete(platform::Vector3 point, platform::GameObject& by);
    void CheckFightEnd();
    void ShowMissionCompletePanal();

    // ---- Opponent ----
    const std::vector<IKType>& ExchangeLimbs() const override { return actionIks; }
    platform::Transform* WeaponPoint() const override;
    platform::Transform* TaskView() const override { return cameraPos.get(); }
    std::shared_ptr<platform::Sprite> Portrait() const override { return FighterSprite; }
    const std::string& DisplayName() const override { return FighterName; }
    // An event volume the fighter lies in moves its weapon's knock-down on to the next get-up point.
    void AddGetUpPoint() override;

private:
    void Touched(platform::GameObject& by, platform::Vector3 point);
    void HitOneShotOpponent(platform::Vector3 point, platform::GameObject& by);
    void HitWithHealth(platform::Vector3 point, platform::GameObject& by);
    void ReelBack(platform::Vector3 point);
    void Beaten();
    // Falls as a ragdoll and is removed a while later.
    void KnockOut();
    // Hidden weapon, shake, knock-out and a throw scaled by a granted power.
    void FallAndThrow(platform::GameObject& by);
    // The exchange is over: the character plays on and the next task starts.
    void ExchangeEnd(platform::Vector3 point);
    // The character stops its action and takes its limbs back.
    void CharacterTakesLimbsBack(int action);
    void SpawnHitEffect(platform::Vector3 point) const;
    float CurrentSpeed() const;
};

}  // namespace game
