/*
 * Hands the archery props to the character and turns pointer drags into aim. StartLevel runs on
 * the game start event and must come first, as it finds the player and the crosshair;
 * OnPickingAroow then places the arrow and, after a delay, sets showCrosshair, which opens Update.
 * From there each frame of a held drag goes through Aim, and PlaceCrosshair casts a ray along the
 * arrow whether or not a drag is going on.
 */
#include "minigames/ArrowShooting.h"

#include "character/CharacterAnimationTrigger.h"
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
const Vector3 kTiltAxis(-1.0f, 0.0f, 0.0f);
constexpr float kTiltStep = 0.1f;      // degrees a frame at the tilt's edges
constexpr float kYawEdge = 271.0f;     // past this arrow yaw it tilts back
constexpr float kPitchEdge = 29.0f;    // below this arrow pitch it tilts on
constexpr float kCrosshairLift = 0.01f;

// Puts a prop onto a character point, exactly on it.
void Hold(const platform::Ref<platform::GameObject>& prop, const platform::Ref<platform::Transform>& at) {
    if (!prop || !at) return;
    prop->transform().SetParent(at.get(), false);
    prop->transform().SetLocalPosition(Vector3());
    prop->transform().SetLocalRotation(Quaternion::identity);
}

// Null without a controller or without its animation bridge; the callers then leave the props
// where they are.
const CharacterAnimationTrigger* Points() {
    IKControll* game = minigame::Controller();
    return game ? game->playerAnimController.get() : nullptr;
}

}  // namespace

void ArrowShooting::OnEnable() { IKControll::OnGameStart.Add(this, &ArrowShooting::StartLevel); }

// Mirrors OnEnable, so the shared start event does not call a level that is switched off.
void ArrowShooting::OnDisable() { IKControll::OnGameStart.Remove(this, &ArrowShooting::StartLevel); }

void ArrowShooting::StartLevel() {
    player = minigame::Player();
    if (UIObjectContainer* hud = minigame::Hud()) crossHair = hud->crossHair;
    if (const CharacterAnimationTrigger* points = Points()) {
        Hold(bow, points->bowPoint);
        Hold(quiver, points->quiverPoint);
    }
}

void ArrowShooting::OnPickingAroow() {
    if (const CharacterAnimationTrigger* points = Points()) Hold(arrow, points->arrowPoint);
    Invoke("ShowCrosshair", kAimDelay);
}

void ArrowShooting::ShowCrosshair() { showCrosshair = true; }

void ArrowShooting::Update() {
    if (!showCrosshair) return;
    if (platform::Input::GetMouseButtonDown(0)) {
        startTouchPosition = minigame::Pointer();
        // Aiming needs a press seen here: a finger already down when showCrosshair turns true does
        // nothing until it is lifted and pressed again.
        isDragging = true;
    } else if (platform::Input::GetMouseButton(0) && isDragging) {
        Aim(minigame::Pointer());
    } else if (platform::Input::GetMouseButtonUp(0)) {
        isDragging = false;
    }
    PlaceCrosshair();
}

float ArrowShooting::NextYaw(float yawDegrees, float drag, float minYaw, float maxYaw) {
    // With limits of -1 and 1, a yaw of 359.5 reads as -0.5; a drag of -1 makes it -1.5, which is
    // held at -1.
    const float signedYaw = Mathf::DeltaAngle(0.0f, yawDegrees);
    return Mathf::Clamp(signedYaw + drag, minYaw, maxYaw);
}

void ArrowShooting::Aim(Vector2 to) {
    currentTouchPosition = to;
    const float dt = platform::Time::deltaTime;
    // The start point moves up at the end of each call, so this is one frame's movement: 10 units
    // at rotationSpeed 2 and 0.02 s give 0.4 degrees.
    horizontalDrag = (currentTouchPosition.x - startTouchPosition.x) * rotationSpeed * dt;
    if (player) {
        newYRotation = NextYaw(player->transform().eulerAngles().y, horizontalDrag, minYRotation, maxYRotation);
        player->transform().SetRotation(Quaternion::Euler(0.0f, newYRotation, 0.0f));
    }
    verticalDrag = (currentTouchPosition.y - startTouchPosition.y) * rotationSpeed * dt;
    if (arrow) {
        platform::Transform& a = arrow->transform();
        const Vector3 e = a.eulerAngles();
        // The yaw edge is tested first: a yaw of 275 tilts by -0.1 whatever the pitch or drag. At
        // yaw 200 a pitch of 20 tilts by +0.1, and only a pitch of 29 or more lets the drag
        // decide. The edge steps are per call, not scaled by the frame time.
        const float tilt = e.y > kYawEdge ? -kTiltStep : e.x < kPitchEdge ? kTiltStep : verticalDrag;
        a.Rotate(kTiltAxis, tilt, platform::Space::World);
    }
    startTouchPosition = currentTouchPosition;
}

void ArrowShooting::PlaceCrosshair() {
    if (!crossHair || !arrow) return;
    const platform::Transform& a = arrow->transform();
    // The arrow's local up axis is the direction it points in; when the ray meets nothing, the
    // crosshair is hidden.
    const bool hit = platform::Physics::Raycast(a.position(), a.up(), raycastHit);
    crossHair->gameObject().SetActive(hit);
    // Set slightly off the surface along z so that the two do not coincide: a hit at z 5 puts it
    // at 4.99.
    if (hit) crossHair->transform().SetPosition(raycastHit.point - Vector3(0.0f, 0.0f, kCrosshairLift));
}

}  // namespace game
