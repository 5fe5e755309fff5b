#pragma once
// The balloon level, on the level's own object: once the character's hands are on the
// pump handle (`PlayerIKSetup.SetHandsOnHandle` hands them over) each downward vertical
// stroke pumps the handle and inflates the balloon; at full size the character goes
// limp, the balloon is tied to its left thigh and rises, and the player steers it
// sideways and up toward the finish line, where it flies off to its destination.
#include "character/LevelMiniGame.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/ik/TwoBoneIKConstraint.h"
#include "platform/math/Vector2.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Sequence.h"

#include <memory>
#include <vector>

namespace game {

class BallonFillingLevel : public platform::MonoBehaviour, public LevelMiniGame {
public:
    static constexpr int kFlightView = 55;
    static constexpr float kRiseSeconds = 2.0f;
    static constexpr float kFlightSeconds = 5.0f;

    std::vector<platform::Ref<platform::GameObject>> handlePoints;
    platform::Ref<platform::Rig> Rig;
    platform::Ref<platform::Transform> firstHan, secondHan;
    platform::Ref<platform::Transform> eyePoint;
    bool shit = false;
    platform::Ref<platform::Transform> handle;
    platform::Ref<platform::Transform> balloonPoint;
    platform::Ref<platform::GameObject> balloon;
    float moveSpeed = 1.0f;
    float minYPosition = -1.0f, maxYPosition = 1.0f;
    float scaleMultiplier = 0.1f;
    float maxBalloonSize = 3.0f;
    float minYPositionBalloon = -1.0f, maxYPositionBalloon = 1.0f;
    float minXPosition = -1.0f, maxXPosition = 1.0f;
    float moveSpeedBallon = 1.0f;
    platform::Ref<platform::Transform> ballonDestination;
    platform::Ref<platform::LineRenderer> lineRenderer;
    platform::Ref<platform::Rigidbody> balloonRigidbody;
    platform::Vector2 startTouchPosition, currentTouchPosition;
    bool isDragging = false;
    bool balloonReady = false;
    bool drawLine = false;
    platform::Ref<platform::AudioSource> ballonAudioSource;
    platform::Ref<platform::TwoBoneIKConstraint> weddingHand;
    platform::Ref<platform::SpringJoint> sj;
    platform::Ref<platform::Transform> leftThigh;
    bool startBallonHandling = false;
    // The character's poses in this level: "Action" 5 takes the pump handle (its clip
    // calls `PlayerIKSetup.SetHandsOnHandle`).
    std::shared_ptr<platform::AnimatorController> characterAnimations;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool TakeHands(platform::Transform* firstHand, platform::Transform* secondHand, platform::Transform* look,
                   platform::Rig* rig) override;
    void OnFinishLine() override { SentItToFinalDestnation(); }

    void StartLevel();
    void SetHandsOnHandle(platform::Transform* firstHand, platform::Transform* secondHand,
                          platform::Transform* EyePoint, platform::Rig* rig);
    void BalloonIsReady();
    void SentItToFinalDestnation();
    void ResetCamera(int camIndex);
    // One frame of a held stroke or steering drag from the last pointer position to `to`.
    void Pump(platform::Vector2 to);
    void Steer(platform::Vector2 to);

private:
    // Pointer down starts a drag, up ends it; a held drag calls `drag`.
    void HandlePointer(void (BallonFillingLevel::*drag)(platform::Vector2));
    void HoldTheHandle();
    void StopPumpSound();
    void TieToTheThigh();
    platform::Sequence Rise();
};

}  // namespace game
