#pragma once
// The wedding level, beside the level's `LevelManager`: the character walks the aisle
// hand in hand with the spouse, who keeps level with it; the player steers the couple
// sideways. A guest (`PlayerFinder`) stops the couple: the character shows an emotion
// while both turn to face each other, hold it, turn back and walk on. At the aisle's end
// (`StopAndCelebrate`) the couple celebrate and the level is won.
#include "platform/animation/AnimatorController.h"
#include "platform/ik/Rig.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Sequence.h"

#include <memory>
#include <vector>

namespace game {

class WeddingHandling : public platform::MonoBehaviour {
public:
    static constexpr float kWinDelay = 2.0f;

    platform::Ref<platform::GameObject> spouse;
    platform::Ref<platform::Transform> CommonPoint;
    platform::Ref<platform::Rig> sposeRig;
    platform::Ref<platform::Transform> leftHand;
    platform::Ref<platform::Transform> spouseHand;
    platform::Ref<platform::GameObject> MaleCharcter, FemaleCharacter;
    std::vector<platform::Ref<platform::ParticleSystem>> particlesOfEmotion;
    bool keepWalking = false;
    platform::Vector3 newPos;
    float moveSpeed = 1.0f;
    float minXPosition = -1.0f, maxXPosition = 1.0f;
    platform::Vector2 startTouchPosition, currentTouchPosition;
    bool isDragging = false;
    platform::Ref<platform::Transform> player;
    float rotationSpeed = 5.0f;
    float lookAtDuration = 2.0f;
    platform::Quaternion originalPlayerRotation, originalSpouseRotation;
    platform::Quaternion lookAtPlayerRotation, lookAtSpouseRotation;
    // The character's poses in this level: the emotion triggers and "Action" 1 celebrate.
    std::shared_ptr<platform::AnimatorController> characterAnimations;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void StartLevel();
    void StartWalking();
    void stopWalking();
    void ShowEmotions(int emotionNum);
    void StopAndCelebrate();
    void LevelWin();
    // One frame of a held drag to `to`: a mostly sideways move steers the couple.
    void DragTo(platform::Vector2 to);
    // True while the couple stand facing each other (or turn to or from it).
    bool Facing() const { return facing_; }

private:
    void TakeCharacter();
    void KeepTogether();
    platform::Sequence EmotionEffect(int n);
    platform::Sequence FaceEachOther();
    platform::Sequence Turn(platform::Quaternion playerTo, platform::Quaternion spouseTo);
    void SetSpouseAction(int action);

    bool facing_ = false;
};

}  // namespace game
