/*
 * Drives the level through coroutines that hand over to each other by flags. StartLevel sets
 * placeballatHand, which keeps LateUpdate pinning the ball and Bowl waiting until SetHandsOfBall
 * clears it. BattingCamera ends by setting controllPlayer, and from then on Update turns drags
 * into bat movement. GoFinishLevel sets struck_, which stops Bowl from moving the ball and leaves
 * it to the tweens of Finish.
 */
#include "minigames/CricketWorld.h"

#include "character/ActionIKTrigger.h"
#include "character/Cameralook.h"
#include "character/CharacterAnimationTrigger.h"
#include "core/UIObjectContainer.h"
#include "minigames/MiniGameLevel.h"
#include "platform/camera/Camera.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace game {

using platform::Ease;
using platform::Mathf;
using platform::Quaternion;
using platform::Tweens;
using platform::Vector2;
using platform::Vector3;

namespace {
constexpr int kBatRing = 0;

void Hint(bool on, const char* text) {
    if (UIObjectContainer* hud = minigame::Hud()) hud->ShowGenericTutorial(on, text, 0, 0);
}

void PutRing(platform::Transform* on) {
    if (UIObjectContainer* hud = minigame::Hud()) hud->ShowStaringRing(on, kBatRing);
}

}  // namespace

void CricketWorld::OnEnable() {
    IKControll::OnGameStart.Add(this, &CricketWorld::StartLevel);
    IKControll* game = minigame::Controller();
    if (game && game->cameraLook) camera = &game->cameraLook->gameObject();
}

void CricketWorld::OnDisable() { IKControll::OnGameStart.Remove(this, &CricketWorld::StartLevel); }

void CricketWorld::StartLevel() {
    IKControll* game = minigame::Controller();
    if (game && game->playerAnimController) ballPoint = game->playerAnimController->ballPoint;
    // Retries the lookup from OnEnable, which leaves camera null if the controller or its
    // cameraLook was not there yet.
    if (!camera && game && game->cameraLook) camera = &game->cameraLook->gameObject();
    Hint(true, "Drag to throw the Ball");
    // Has to be true before Bowl starts, since Bowl waits only while it is true; otherwise the
    // ball would set off without being released.
    placeballatHand = true;
    StartCoroutine(Bowl());
}

void CricketWorld::Update() {
    if (controllPlayer) HandleTouchInput();
}

// After the frame's animation and IK have moved the hand.
void CricketWorld::LateUpdate() {
    if (placeballatHand && ball && ballPoint) ball->transform().SetPosition(ballPoint->position());
}

void CricketWorld::SetHandsOfBall() { placeballatHand = false; }

platform::Sequence CricketWorld::Bowl() {
    co_await platform::WaitWhile{[this] { return placeballatHand; }};
    Hint(false, "");
    co_await platform::WaitForSeconds{0.1f};
    if (!ball || !batHittingPoint) co_return;
    const Vector3 start = ball->transform().position();
    for (float t = 0.0f; t < kBowlSeconds; t += platform::Time::deltaTime) {
        if (!ball || !batHittingPoint || struck_) co_return;
        // The target is read anew each frame, so the ball still arrives if the hitting point
        // moves. With kBowlSeconds at 4, t = 1 puts the ball a quarter of the way along.
        const Vector3 hit = batHittingPoint->position();
        ball->transform().SetPosition(start + (hit - start) * Mathf::Clamp01(t / kBowlSeconds));
        co_await platform::NextFrame();
    }
    // The loop ends before it has applied the full fraction of 1, so an unstruck ball is set
    // exactly on the point here.
    if (ball && batHittingPoint && !struck_) ball->transform().SetPosition(batHittingPoint->position());
}

void CricketWorld::SetCameraMechanism() { StartCoroutine(BattingCamera()); }

platform::Sequence CricketWorld::BattingCamera() {
    if (camera) look = camera->GetComponent<Cameralook>();
    // Stop gives null for an index past the end of cameraPositions, and TransitionCamera then
    // returns at once, so a shorter list skips moves. With four stops the sequence lasts about 5.5
    // seconds: 1.5 + 0.5 + 1 + 1.5 + 1.
    co_await TransitionCamera(Stop(0), 1.5f);
    co_await platform::WaitForSeconds{0.5f};
    co_await TransitionCamera(Stop(1), 1.0f);
    co_await TransitionCamera(Stop(2), 1.5f);
    if (batsMan)
        if (auto* animator = batsMan->GetComponent<platform::Animator>()) animator->SetTrigger("StartBatting");
    Hint(true, "drag to hit the ball");
    co_await TransitionCamera(Stop(3), 1.0f);
    if (batterRig) batterRig->weight = 1.0f;
    // Granted after the last camera move, so drags made during the tour leave the bat alone.
    controllPlayer = true;
    PutRing(rightTarget.get());
}

platform::Sequence CricketWorld::TransitionCamera(platform::Ref<platform::Transform> targetPos, float duration) {
    if (!camera || !targetPos) co_return;
    platform::Transform& moved = camera->transform();
    // The starting pose is captured once and blended from, which keeps the pace even; blending
    // from the current pose would slow down towards the end.
    const Vector3 start = moved.position();
    const Quaternion startRotation = moved.rotation();
    for (float elapsed = 0.0f; elapsed < duration; elapsed += platform::Time::deltaTime) {
        if (!camera || !targetPos) co_return;
        if (look) look->target = nullptr;
        moved.SetPosition(start + (targetPos->position() - start) * Mathf::Clamp01(elapsed / duration));
        moved.SetRotation(Quaternion::Lerp(startRotation, targetPos->rotation(), elapsed / duration));
        co_await platform::NextFrame();
    }
    if (!camera || !targetPos) co_return;
    moved.SetPosition(targetPos->position());
    moved.SetRotation(targetPos->rotation());
}

// A drag counts only if its press was seen here: a finger already down when control is granted
// does nothing until it is pressed again.
void CricketWorld::HandleTouchInput() {
    if (platform::Input::GetMouseButtonDown(0)) {
        startTouchPosition = minigame::Pointer();
        isDragging = true;
    } else if (platform::Input::GetMouseButton(0) && isDragging) {
        SteerBat(minigame::Pointer());
    } else if (platform::Input::GetMouseButtonUp(0)) {
        isDragging = false;
    }
}

void CricketWorld::SteerBat(Vector2 to) {
    currentTouchPosition = to;
    if (!rightTarget) return;
    const Vector2 d = currentTouchPosition - startTouchPosition;
    const float dt = platform::Time::deltaTime;
    const Vector3 at = rightTarget->position();
    // World x and z go against the screen drag, and height is kept. With moveSpeed 1, 25 pixels to
    // the right in a 0.02 s frame shift x by -0.5, then the limits apply.
    rightTarget->SetPosition(Vector3(Mathf::Clamp(at.x - moveSpeed * d.x * dt, minXPosition, maxXPosition), at.y,
                                     Mathf::Clamp(at.z - moveSpeed * d.y * dt, minZPosition, maxZPosition)));
    if (leftTraget) leftTraget->SetPosition(rightTarget->position());
    // Moves the reference point along, so the next frame measures only the newest movement.
    startTouchPosition = currentTouchPosition;
}

void CricketWorld::GoFinishLevel() {
    if (struck_) return;
    // Set before the coroutine starts, so repeated contacts return above and Bowl gives up the
    // ball at its next step.
    struck_ = true;
    StartCoroutine(Finish());
}

Vector3 CricketWorld::RollTarget(const platform::Transform& ball) {
    return ball.position() + ball.forward() * kRollDistance;
}

platform::Sequence CricketWorld::Finish() {
    if (trail) trail->SetActive(true);
    Hint(false, "");
    PutRing(nullptr);
    controllPlayer = false;
    co_await platform::NextFrame();
    if (!ball || !ballEndPoint || !batHittingPoint) co_return;
    platform::Transform& b = ball->transform();
    const Vector3 end = ballEndPoint->position();
    Tweens::MoveX(b, end.x, flightDuration).SetEase(Ease::Linear);
    Tweens::MoveZ(b, end.z, flightDuration).SetEase(Ease::Linear);
    // The peak is measured from the higher end: with arcHeight 5, a hitting point at height 1 and
    // an end at 0, it is 6.
    const float top = arcHeight + std::max(batHittingPoint->position().y, end.y);
    platform::Ref<platform::Transform> struck = &b;
    // Height is tweened apart from x and z: slowing on the way up and speeding up on the way down,
    // against steady horizontal motion, bends the path into an arc. Each half takes half of
    // flightDuration, so both parts land together.
    Tweens::NewSequence()
        .Append(Tweens::MoveY(b, top, flightDuration * 0.5f).SetEase(Ease::OutQuad))
        .Append(Tweens::MoveY(b, end.y, flightDuration * 0.5f).SetEase(Ease::InQuad))
        .AppendCallback([struck] {
            // Rolls on from where it landed (a world point 40 x forward from the origin
            // would send it back across the field).
            if (struck) Tweens::Move(*struck, RollTarget(*struck), 4.0f);
        });
    platform::Camera* main = platform::Camera::main();
    if (main) Tweens::Move(main->transform(), end + offset, flightDuration).SetEase(Ease::InOutSine);
    for (float t = 0.0f; t < kFollowSeconds; t += platform::Time::deltaTime) {
        // The tween only moves the camera; this turns it towards the ball on each frame.
        if (main && ball) main->transform().LookAt(ball->transform());
        co_await platform::NextFrame();
    }
    minigame::ShowGoalParticles();
    co_await platform::WaitForSeconds{kWinAfterFollow};
    if (IKControll* game = minigame::Controller()) game->LevelComplete();
}

void CricketWorld::ResetCamera(int camIndex) { minigame::ResetCamera(camIndex); }

}  // namespace game
