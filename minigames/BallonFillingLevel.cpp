/*
 * Lets the player pump up a balloon and then steer it with the limp character hanging from it.
 * SetHandsOnHandle opens pumping by setting shit; Pump scales the balloon up to maxBalloonSize,
 * where BalloonIsReady closes that phase, ties the left thigh to the balloon and starts Rise. At
 * its end Rise sets startBallonHandling, and Update then sends drags to Steer. Both phases share
 * the touch positions and isDragging, which is why Rise resets them in between.
 */
#include "minigames/BallonFillingLevel.h"

#include "character/PlayerIKSetup.h"
#include "core/UIObjectContainer.h"
#include "minigames/MiniGameLevel.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace game {

using platform::Mathf;
using platform::Vector2;
using platform::Vector3;

namespace {
constexpr int kPumpTutorial = -15;
constexpr int kSteerTutorial = -18;
constexpr int kMarkerRing = 0;
constexpr int kAnimatedSwitch = 5;
const Vector3 kRise(0.0f, 1.2f, -0.5f);
const Vector3 kStringAnchor(0.0f, -0.01f, 0.0f);

// Null takes the ring off again; this is how Rise, SentItToFinalDestnation and OnDestroy clear it.
void PutRing(platform::Transform* on) {
    if (UIObjectContainer* hud = minigame::Hud()) hud->ShowStaringRing(on, kMarkerRing);
}

}  // namespace

void BallonFillingLevel::OnEnable() { IKControll::OnGameStart.Add(this, &BallonFillingLevel::StartLevel); }

void BallonFillingLevel::OnDisable() { IKControll::OnGameStart.Remove(this, &BallonFillingLevel::StartLevel); }

void BallonFillingLevel::StartLevel() { minigame::UseCharacterAnimations(characterAnimations); }

void BallonFillingLevel::Start() {
    if (balloon) {
        balloonRigidbody = balloon->GetComponent<platform::Rigidbody>();
        ballonAudioSource = balloon->GetComponent<platform::AudioSource>();
        // A joint assigned beforehand is kept; only an empty reference is filled from the balloon.
        if (!sj) sj = balloon->GetComponent<platform::SpringJoint>();
    }
    // One point for the thigh and one for the balloon; Update writes indices 0 and 1.
    if (lineRenderer) lineRenderer->SetPositionCount(2);
    IKControll* game = minigame::Controller();
    // Index 2 needs at least three constraints. The lookup is made once, so if the rig is not
    // there yet, weddingHand stays empty and HoldTheHandle skips it.
    if (game && game->playerIKSetup && game->playerIKSetup->twoBoneIKConstraint.size() > 2)
        weddingHand = game->playerIKSetup->twoBoneIKConstraint[2];
}

bool BallonFillingLevel::TakeHands(platform::Transform* firstHand, platform::Transform* secondHand,
                                   platform::Transform* look, platform::Rig* rig) {
    SetHandsOnHandle(firstHand, secondHand, look, rig);
    return true;
}

void BallonFillingLevel::SetHandsOnHandle(platform::Transform* firstHand, platform::Transform* secondHand,
                                          platform::Transform* EyePoint, platform::Rig* rig) {
    // HoldTheHandle reads handlePoints[0] and [1] without a size check; it relies on this return,
    // which keeps shit unset when there are fewer than two.
    if (handlePoints.size() < 2) return;
    firstHan = firstHand;
    secondHan = secondHand;
    eyePoint = EyePoint;
    Rig = rig;
    shit = true;
    minigame::ShowTutorial(kPumpTutorial);
    PutRing(handle.get());
    minigame::ShowCompletionBar(0.0f);
}

void BallonFillingLevel::Update() {
    if (shit && !balloonReady) HandlePointer(&BallonFillingLevel::Pump);
    if (startBallonHandling) HandlePointer(&BallonFillingLevel::Steer);
    // shit is tested again after pumping because the last stroke may have cleared it in
    // BalloonIsReady; holding on then would raise the rig weight that was just set to 0. Coming
    // after Pump also puts the hands on the handle's new position in the same frame.
    if (shit) HoldTheHandle();
    if (drawLine && lineRenderer && leftThigh && balloonPoint) {
        lineRenderer->SetPosition(0, leftThigh->position());
        lineRenderer->SetPosition(1, balloonPoint->position());
    }
}

// Gives pumping and steering the same press, hold and release handling; the member pointer names
// the method that receives each held position.
void BallonFillingLevel::HandlePointer(void (BallonFillingLevel::*drag)(Vector2)) {
    if (platform::Input::GetMouseButtonDown(0)) {
        startTouchPosition = minigame::Pointer();
        isDragging = true;
    } else if (platform::Input::GetMouseButton(0) && isDragging) {
        (this->*drag)(minigame::Pointer());
    } else if (platform::Input::GetMouseButtonUp(0)) {
        isDragging = false;
        // Does nothing while steering, since the sound is stopped only if it is playing.
        StopPumpSound();
    }
}

void BallonFillingLevel::HoldTheHandle() {
    if (weddingHand) weddingHand->weight = 0.0f;
    if (firstHan && handlePoints[0]) firstHan->SetPosition(handlePoints[0]->transform().position());
    if (secondHan && handlePoints[1]) secondHan->SetPosition(handlePoints[1]->transform().position());
    if (eyePoint && handle) eyePoint->SetPosition(handle->position());
    // Blends the rig in over about a second, from 0 up to 1, instead of snapping the arms to the
    // handle.
    if (Rig) Rig->weight = std::min(1.0f, Rig->weight + platform::Time::deltaTime);
}

void BallonFillingLevel::Pump(Vector2 to) {
    currentTouchPosition = to;
    const Vector2 d = currentTouchPosition - startTouchPosition;
    // Equal parts count as sideways, and so does no movement at all. The start point is left alone
    // on this return, so the movement adds up until its vertical part is the larger one.
    if (std::fabs(d.y) <= std::fabs(d.x)) return;  // a sideways stroke pumps nothing
    const float travel = d.y * moveSpeed * platform::Time::deltaTime;
    if (handle) {
        const Vector3 at = handle->position();
        // Only the handle is held between the limits; travel itself keeps its full value for the
        // growth below.
        handle->SetPosition(Vector3(at.x, Mathf::Clamp(at.y + travel, minYPosition, maxYPosition), at.z));
    }
    if (d.y < 0.0f && balloon) {
        if (ballonAudioSource && !ballonAudioSource->isPlaying()) ballonAudioSource->Play();
        platform::Transform& b = balloon->transform();
        // Only downward strokes get here. A d.y of -50 at moveSpeed 1 and 0.02 s gives a travel of
        // -1; with a scaleMultiplier of 0.1 the balloon grows by 0.1 on each axis.
        const float grown = std::fabs(travel) * scaleMultiplier;
        b.SetLocalScale(b.localScale() + Vector3(grown, grown, grown));
        minigame::ShowCompletionBar(b.localScale().x / maxBalloonSize);
        if (b.localScale().x >= maxBalloonSize) {
            // The last stroke may go past the limit, so the scale is set back to exactly
            // maxBalloonSize before the balloon is released.
            b.SetLocalScale(Vector3(maxBalloonSize, maxBalloonSize, maxBalloonSize));
            BalloonIsReady();
            // Keeps pumping closed for good, even if SetHandsOnHandle sets shit again later.
            balloonReady = true;
        }
    } else if (d.y > 0.0f) {
        StopPumpSound();
    }
    startTouchPosition = currentTouchPosition;
}

void BallonFillingLevel::StopPumpSound() {
    if (ballonAudioSource && ballonAudioSource->isPlaying()) ballonAudioSource->Stop();
}

void BallonFillingLevel::BalloonIsReady() {
    minigame::ShowCompletionBar(-1.0f);
    StopPumpSound();
    // Stops HoldTheHandle from placing the hands and from raising the rig weight that the next
    // line sets to 0.
    shit = false;
    if (Rig) Rig->weight = 0.0f;
    if (IKControll* game = minigame::Controller()) {
        // The size test protects index 5, so the switch is touched only when there are at least
        // six toggles.
        if (game->toggles.size() > kAnimatedSwitch && game->toggles[kAnimatedSwitch])
            game->toggles[kAnimatedSwitch]->SetIsOn(false);
        game->RagdollToggle(false);
        // The limp bones hang from the balloon; the root, with no collider left, would fall
        // through the ground and take the following camera with it: it stays where it stood.
        if (game->player)
            if (auto* root = game->player->GetComponent<platform::Rigidbody>()) root->SetKinematic(true);
    }
    minigame::HideTutorials();
    // Fills in leftThigh before Rise turns on the line that Update draws from it.
    TieToTheThigh();
    StartCoroutine(Rise());
    ResetCamera(kFlightView);
}

void BallonFillingLevel::TieToTheThigh() {
    IKControll* game = minigame::Controller();
    if (!game || !game->playerIK) return;
    leftThigh = game->playerIK->references.leftThigh;
    if (!sj || !leftThigh) return;
    // Set before the body is connected, so that the joint works out the thigh's side of the link
    // itself; only the balloon's side is given, by kStringAnchor.
    sj->SetAutoConfigureConnectedAnchor(true);
    sj->SetAnchor(kStringAnchor);
    sj->SetConnectedBody(leftThigh->GetComponent<platform::Rigidbody>());
}

platform::Sequence BallonFillingLevel::Rise() {
    co_await platform::NextFrame();
    // The balloon is checked after each wait, here and in the loop condition, because it may be
    // gone by the time the coroutine resumes.
    if (!balloon) co_return;
    const Vector3 start = balloon->transform().position();
    const Vector3 end = start + kRise;
    drawLine = true;
    PutRing(nullptr);
    for (float t = 0.0f; t < kRiseSeconds && balloon; t += platform::Time::deltaTime) {
        // The factor reaches 1 at two seconds. At t = 1 the balloon is halfway along kRise, 0.6 up
        // and 0.25 back in z; measuring from the fixed start keeps the path straight.
        balloon->transform().SetPosition(Vector3::Lerp(start, end, Mathf::Clamp01(t * 0.5f)));
        co_await platform::NextFrame();
    }
    startTouchPosition = currentTouchPosition = Vector2(0, 0);
    // A finger still down from pumping would steer from (0, 0) in one jump: steering
    // begins with a fresh touch.
    isDragging = false;
    // Set only after the rise, so that Steer and the loop above do not both move the balloon.
    startBallonHandling = true;
    PutRing(balloonPoint.get());
    minigame::ShowTutorial(kSteerTutorial);
}

void BallonFillingLevel::Steer(Vector2 to) {
    currentTouchPosition = to;
    const Vector2 d = currentTouchPosition - startTouchPosition;
    const float dt = platform::Time::deltaTime;
    if (balloonRigidbody) {
        const Vector3 at = balloonRigidbody->position();
        // x runs against the drag and y with it: d.x = 10 at moveSpeedBallon 1 and 0.02 s lowers x
        // by 0.2, while d.y = 10 raises y by 0.2. Each axis is held between its own limits and z
        // is kept.
        balloonRigidbody->MovePosition(
            Vector3(Mathf::Clamp(at.x - moveSpeedBallon * d.x * dt, minXPosition, maxXPosition),
                    Mathf::Clamp(at.y + d.y * moveSpeedBallon * dt, minYPositionBalloon, maxYPositionBalloon), at.z));
    }
    startTouchPosition = currentTouchPosition;
}

void BallonFillingLevel::SentItToFinalDestnation() {
    // Linear easing gives the flight a constant speed. The ring and the tutorial are cleared below
    // even when there is no balloon or destination to fly to.
    if (balloon && ballonDestination)
        platform::Tweens::Move(balloon->transform(), ballonDestination->position(), kFlightSeconds)
            .SetEase(platform::Ease::Linear);
    PutRing(nullptr);
    minigame::HideTutorials();
}

void BallonFillingLevel::ResetCamera(int camIndex) { minigame::ResetCamera(camIndex); }

// The ring belongs to the HUD and not to this level, so it has to be taken off before the
// transform it marks goes away.
void BallonFillingLevel::OnDestroy() { PutRing(nullptr); }

}  // namespace game
