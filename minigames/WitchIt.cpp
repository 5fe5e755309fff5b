/*
 * Takes the character from the mount trigger to a finished stir. SetPlayerPostion fixes the
 * character to broomPoint and starts Mount, which glides first the character and then the broom
 * into place before it sets shouldRotate. From then on Update passes touch moves to Stir, which
 * adds them to rotatingAmount until the total is reached and the level is won.
 */
#include "minigames/WitchIt.h"

#include "minigames/MiniGameLevel.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"

#include <cmath>

namespace game {

using platform::Quaternion;
using platform::Vector3;

namespace {
constexpr float kGlideSeconds = 0.5f;
constexpr int kStirView = 59;
constexpr int kStirTutorial = -21;
}  // namespace

void WitchIt::Start() {
    player = minigame::Player();
    mainCamera = platform::Camera::main();
}

void WitchIt::Update() {
    if (!shouldRotate || platform::Input::touchCount() < 1) return;
    const platform::Touch touch = platform::Input::GetTouch(0);
    if (touch.phase == platform::TouchPhase::Began)
        touchStartPos = touch.position;
    else if (touch.phase == platform::TouchPhase::Moved)
        Stir(touch.position);
}

void WitchIt::Stir(platform::Vector2 to) {
    touchEndPos = to;
    const platform::Vector2 d = touchEndPos - touchStartPos;
    // A swipe step of (30, 15) adds 45 / 3 = 15, so 400 such steps make the 6000; the sum is taken
    // with signs, so opposite x and y offset each other.
    rotatingAmount += std::fabs((d.x + d.y) / 3.0f);
    minigame::ShowCompletionBar(rotatingAmount / totalRotationAmount);
    if (rotatingAmount >= totalRotationAmount) {
        // Update stops feeding Stir from here on, so the win is reported once.
        shouldRotate = false;
        if (IKControll* game = minigame::Controller()) game->LevelComplete();
    }
    if (brrom) brrom->Rotate(Vector3::up, d.x * rotationSpeed, platform::Space::Self);
    touchStartPos = touchEndPos;
}

void WitchIt::OnDestroy() { minigame::ShowCompletionBar(-1.0f); }

void WitchIt::SetPlayerPostion() {
    if (!player || !broomPoint) return;
    // A kinematic body is not moved by gravity or forces, which would otherwise work against the
    // glide.
    if (auto* body = player->GetComponent<platform::Rigidbody>()) body->SetKinematic(true);
    player->transform().SetParent(broomPoint.get(), true);
    StartCoroutine(Mount());
}

platform::Sequence WitchIt::Mount() {
    co_await Glide(&player->transform(), broomPoint);
    if (brrom && daigPoint) co_await Glide(brrom, daigPoint);
    shouldRotate = true;
    ResetCamera(kStirView);
    minigame::ShowTutorial(kStirTutorial);
    minigame::ShowCompletionBar(0.0f);
}

platform::Sequence WitchIt::Glide(platform::Ref<platform::Transform> moved, platform::Ref<platform::Transform> onto) {
    // The moved transform must be set on entry, as it is read before the first check.
    const Vector3 start = moved->position();
    const Quaternion startRotation = moved->rotation();
    for (float t = 0.0f; t < kGlideSeconds; t += platform::Time::deltaTime) {
        if (!moved || !onto) co_return;
        const float f = platform::Mathf::Clamp01(t / kGlideSeconds);
        moved->SetPosition(Vector3::Lerp(start, onto->position(), f));
        moved->SetRotation(Quaternion::Slerp(startRotation, onto->rotation(), f));
        co_await platform::NextFrame();
    }
    if (!moved || !onto) co_return;
    moved->SetPosition(onto->position());
    moved->SetRotation(onto->rotation());
}

void WitchIt::ResetCamera(int camIndex) { minigame::ResetCamera(camIndex); }

// Puts the character at once into the pose that Mount's first glide ends in.
void WitchIt::dfasfas() {
    if (!player || !broomPoint) return;
    player->transform().SetPosition(broomPoint->position());
    player->transform().SetRotation(broomPoint->rotation());
}

}  // namespace game
