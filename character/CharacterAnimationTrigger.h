#pragma once
// The bridge between a character's animation clips and the game, next to its
// animation controller. Clip events call its operations by name, so the clips
// decide when the limbs are handed to the player (`DoAction` 1), when the action
// freezes for dragging (`FreezeAction` 0 / 1), which sound plays and when a level is
// won. It also holds the character's props, attach points, sounds and skins.
#include "shell/CharacterGenderType.h"
#include "character/IKType.h"
#include "character/SpecialPowers.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/RunLocal.h"
#include "platform/scene/Event.h"
#include "platform/scene/MonoBehaviour.h"

#include <memory>
#include <vector>

namespace game {

class CharacterAnimationTrigger : public platform::MonoBehaviour {
public:
    using Objects = std::vector<platform::Ref<platform::GameObject>>;

    // Raised by nothing in the game; each enabled character listens with SelectCharacterSkin.
    static inline platform::RunLocal<platform::Event<int>> OnCharacterChange;
    // Raised by every FreezeAction: the ball games start their ball's aiming on it.
    static inline platform::RunLocal<platform::Event<>> OnFreezeAction;

    std::vector<IKType> actionIks;
    std::vector<platform::Ref<platform::Transform>> actionIkTargets;
    bool applySpeed = false;
    float weight = 0.0f;
    float speed = 0.0f;
    bool inverAxis = false;
    Objects MinigameProp;
    platform::Ref<platform::GameObject> PowerParticles;
    Objects powers;
    Objects regularGloves;
    std::vector<SpecialPowers> specialPowers;
    platform::Ref<platform::Transform> ballPoint, bowPoint, quiverPoint, arrowPoint;
    platform::Ref<platform::AudioSource> audioSource;
    CharacterGenderType genderType = CharacterGenderType::Male;
    std::shared_ptr<platform::AudioClip> deathSound;
    Objects characterSkins;
    Objects Claws, Knuckles, springThings;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Hands the current action's limbs to the player (1) or takes them back (other).
    void DoAction(int status);
    // Takes every limb from the player with all weights at 0 (a freshly loaded character).
    void ResetAction();
    // Back onto the task's start line: X and Y of the start point, Z kept.
    void ResetPosition();
    void PlayAnimSound();
    // 0 freezes the action for dragging, 1 plays it on; after completion always plays on.
    void FreezeAction(int speed);
    void SetCharacterProps(int num);
    void SelectCharacterSkin(int num);
    void ShowClaws(bool value);
    void ShowKnuckles(bool value);
    void ShowSpringThings(bool value);
    void DisableRegularGloves();

    // Operations called by the clips' events and by editor-bound callbacks.
    void MissionComplete();
    void ShowMissionCompletePanal();
    void StopFootStepSound();
    void SetSphereOnHands();
    void ResetRotation();
    void SetPos();
    void RigidbodyX(int unused);
    void PickupItem();
    // The scripted obstacle the character is inside plays the end of its script.
    void ExtraHurdleGameComplete();

private:
    void ShowHandProps(const Objects& props, bool value);
    // Keeps the character where it was when the lock began, every frame.
    platform::Sequence HoldPosition();
    // Stops the character's body where it is while an action waits for the player.
    void HoldStill();
};

}  // namespace game
