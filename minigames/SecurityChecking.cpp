/*
 * Runs the scan as a chain of coroutines followed by per-frame input. The game-start event turns
 * the character to the check, and ScanthePlayer later waits for the raised-arms pose, moves the
 * camera in and only then sets scanIt, the flag that lets Update read the pointer. Each drag adds
 * its length to currentScanningValue, and passing the total leads to LetHimGo, which clears the
 * flag, puts the glass and arm rig away and schedules the win. StartLevel should run first, since
 * it takes the game's camera for MoveCamera.
 */
#include "minigames/SecurityChecking.h"

#include "character/Cameralook.h"
#include "character/LevelContext.h"
#include "character/PlayerIKSetup.h"
#include "core/UIObjectContainer.h"
#include "minigames/MiniGameLevel.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace game {

using platform::Mathf;
using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

namespace {
constexpr float kTurnDegrees = 150.0f;
constexpr float kTurnSeconds = 1.0f;
constexpr int kScanPose = 1;
constexpr int kWalkOnPose = 2;
constexpr int kLetThroughView = 58;
constexpr float kWinDelay = 2.0f;
constexpr size_t kGlassHand = 1;  // the right hand's hold


void ShowScanHint(bool on) {
    if (UIObjectContainer* hud = minigame::Hud()) hud->ShowGenericTutorial(on, "Drag to Scan the Player", 0, 0);
}
}  // namespace

void SecurityChecking::OnEnable() { IKControll::OnGameStart.Add(this, &SecurityChecking::StartLevel); }

void SecurityChecking::OnDisable() { IKControll::OnGameStart.Remove(this, &SecurityChecking::StartLevel); }

// Covers a level torn down in mid-scan, when LetHimGo has not yet cleared the hint and the bar.
void SecurityChecking::OnDestroy() {
    ShowScanHint(false);
    minigame::ShowCompletionBar(-1.0f);
}

void SecurityChecking::StartLevel() {
    IKControll* game = minigame::Controller();
    if (game && game->cameraLook) camera = &game->cameraLook->gameObject();
    minigame::UseCharacterAnimations(characterAnimations);
    StartCoroutine(TurnToTheCheck());
}

platform::Sequence SecurityChecking::TurnToTheCheck() {
    co_await platform::NextFrame();
    player = minigame::Player();
    for (float turned = 0.0f; turned < kTurnDegrees && player;) {
        // The step is cut to what is left, so the turn ends on 150 degrees whatever the frame
        // rate: frames of 0.4 s turn 60, 60 and then 30.
        const float step = std::min(kTurnDegrees - turned, kTurnDegrees * platform::Time::deltaTime / kTurnSeconds);
        player->transform().Rotate(Vector3::up, step, platform::Space::World);
        turned += step;
        co_await platform::NextFrame();
    }
}

void SecurityChecking::SetCameraMechanism() { StartCoroutine(MoveCamera(cameraPoint, kCameraMoveSeconds)); }

platform::Sequence SecurityChecking::MoveCamera(platform::Ref<platform::Transform> to, float duration) {
    if (!camera || !to) co_return;
    Cameralook* look = camera->GetComponent<Cameralook>();
    platform::Transform& rig = camera->transform();
    const Vector3 start = rig.position();
    const Quaternion startRotation = rig.rotation();
    for (float t = 0.0f; t < duration; t += platform::Time::deltaTime) {
        if (!to || !camera) co_return;
        // Cleared anew each frame so that the look script has no target to follow while this
        // coroutine places the camera.
        if (look) look->target = nullptr;
        rig.SetPosition(Vector3::Lerp(start, to->position(), Mathf::Clamp01(t / duration)));
        rig.SetRotation(Quaternion::Lerp(startRotation, to->rotation(), t / duration));
        co_await platform::NextFrame();
    }
    if (!to || !camera) co_return;
    rig.SetPosition(to->position());
    rig.SetRotation(to->rotation());
}

void SecurityChecking::ScanthePlayer() { StartCoroutine(Scan()); }

platform::Sequence SecurityChecking::Scan() {
    // The pose is requested again each frame until the animator reports it, which also waits out a
    // character whose animator is not there yet.
    while (!PlayerAnimator() || PlayerAnimator()->GetInteger("Action") != kScanPose) {
        SetPlayerAction(kScanPose);
        co_await platform::NextFrame();
    }
    co_await MoveCamera(cameraPoint, kCameraMoveSeconds);
    TakeCharacterArm();
    if (magnifyingGlass) magnifyingGlass->SetActive(true);
    scanIt = true;
    if (rig) rig->weight = 1.0f;
    minigame::ShowCompletionBar(0.0f);
    ShowScanHint(true);
}

void SecurityChecking::TakeCharacterArm() {
    IKControll* game = minigame::Controller();
    PlayerIKSetup* setup = game ? game->playerIKSetup.get() : nullptr;
    if (!setup) return;
    if (!rig) rig = setup->Rig;
    // A hand target already set ends the method here, with the other holds' weights left as they
    // are; the size check keeps index 1 valid.
    if (handTarget || setup->handsTarget.size() < 2) return;
    handTarget = setup->handsTarget[kGlassHand];
    // Only the glass hand reaches out; the other holds hang as the pose has them.
    for (size_t i = 0; i < setup->twoBoneIKConstraint.size(); ++i)
        if (i != kGlassHand && setup->twoBoneIKConstraint[i]) setup->twoBoneIKConstraint[i]->weight = 0.0f;
}

void SecurityChecking::Update() {
    if (!scanIt) return;
    if (handTarget && magnifyingPoint) handTarget->SetPosition(magnifyingPoint->position());
    // Only a press seen while scanning starts a drag, so a button already held when scanIt turns
    // on adds nothing.
    if (platform::Input::GetMouseButtonDown(0)) {
        startTouchPosition = minigame::Pointer();
        isDragging = true;
    } else if (platform::Input::GetMouseButton(0) && isDragging) {
        DragTo(minigame::Pointer());
    } else if (platform::Input::GetMouseButtonUp(0)) {
        isDragging = false;
    }
}

void SecurityChecking::DragTo(Vector2 to) {
    currentTouchPosition = to;
    const float dt = platform::Time::deltaTime;
    const float dx = (currentTouchPosition.x - startTouchPosition.x) * moveSpeed * dt;
    const float dy = (currentTouchPosition.y - startTouchPosition.y) * moveSpeed * dt;
    // Path length counts, not distance from the start, so rubbing back and forth fills the bar
    // too. With moveSpeed 1 and a 0.02 s frame, a move of (30, 40) adds the length of (0.6, 0.8),
    // which is 1 of the 50 needed.
    currentScanningValue += Vector2(dx, dy).magnitude();
    minigame::ShowCompletionBar(currentScanningValue / totalScanningValue);
    // Comes after the bar update, because LetHimGo ends the bar and its call has to be the last
    // one.
    if (currentScanningValue > totalScanningValue) LetHimGo();
    if (magnifyingGlass) {
        platform::Transform& glass = magnifyingGlass->transform();
        const Vector3 at = glass.position();
        glass.SetPosition(Vector3(Mathf::Clamp(at.x + dx, minXPosition, maxXPosition),
                                  Mathf::Clamp(at.y + dy, minZPosition, maxZPosition), at.z));
    }
    startTouchPosition = currentTouchPosition;
}

void SecurityChecking::LetHimGo() {
    scanIt = false;
    minigame::ShowCompletionBar(-1.0f);
    if (magnifyingGlass) magnifyingGlass->SetActive(false);
    if (rig) rig->weight = 0.0f;
    SetPlayerAction(kWalkOnPose);
    if (Cameralook* look = GameplayCamera()) look->SetCameraLook(kLetThroughView);
    minigame::ShowGoalParticles();
    ShowScanHint(false);
    Invoke("winit", kWinDelay);
}

void SecurityChecking::winit() {
    if (IKControll* game = minigame::Controller()) game->LevelComplete();
}

}  // namespace game
