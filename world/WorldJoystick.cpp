/*
 * Turns a drag anywhere on the screen into the character's movement. Update runs the chain each
 * frame once the game has started: Press fixes the centre, Steer turns the finger's offset into a
 * heading and speed in drive_, and Walk and Animate apply them. Release clears drive_, and because
 * Walk still runs afterwards, the character is brought to a stop rather than left with its last
 * velocity.
 */
#include "world/WorldJoystick.h"

#include "core/IKControll.h"
#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace game {

using platform::Mathf;
using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

namespace {

// The walk and run clips' own ground speeds (metres per second at playback speed 1).
constexpr float kWalkClipSpeed = 1.3f;
constexpr float kRunClipSpeed = 3.0f;

Vector2 Pointer() {
    const Vector3 at = platform::Input::mousePosition();
    return Vector2(at.x, at.y);
}

float CameraYaw() {
    const platform::Camera* camera = platform::Camera::main();
    return camera ? camera->transform().eulerAngles().y : 0.0f;
}

// A touch that lands on a button belongs to the button.
bool OverUi(Vector2 at) {
    const platform::EventSystem* events = platform::EventSystem::current();
    return events && events->RaycastTop(at);
}

}  // namespace

WorldJoystick::Drive WorldJoystick::Steer(Vector2 centre, Vector2 finger, float cameraYaw) const {
    const Vector2 drag = finger - centre;
    const float length = drag.magnitude();
    // With a dead zone of zero or more, this also keeps a zero-length drag from reaching the
    // divisions by length below.
    if (length <= deadZone) return {};
    // Speed rises evenly from walkSpeed at the dead zone's edge to runSpeed at fullDrag, so a drag
    // halfway between them gives the mean of the two. The lower limit of 1 keeps the divisor
    // positive even if fullDrag does not exceed deadZone.
    const float t = Mathf::Clamp01((length - deadZone) / std::max(fullDrag - deadZone, 1.0f));
    // Screen up becomes world z before the camera's yaw is applied: a drag of (30, 40) has length
    // 50 and gives (0.6, 0, 0.8).
    const Vector3 onScreen(drag.x / length, 0.0f, drag.y / length);
    return {Quaternion::Euler(0.0f, cameraYaw, 0.0f) * onScreen, walkSpeed + (runSpeed - walkSpeed) * t};
}

Vector3 WorldJoystick::Bounded(Vector3 at) const {
    // The bounds are two-dimensional, so their y limits the world's z. Height has a floor but no
    // ceiling.
    return Vector3(Mathf::Clamp(at.x, boundsMin.x, boundsMax.x), std::max(at.y, groundHeight),
                   Mathf::Clamp(at.z, boundsMin.y, boundsMax.y));
}

void WorldJoystick::OnEnable() {
    // The handler captures this object, so OnDisable has to remove it by its token.
    startToken_ = IKControll::OnGameStart.Add([this] { started_ = true; });
}

void WorldJoystick::OnDisable() {
    IKControll::OnGameStart.Remove(startToken_);
    Release();
}

void WorldJoystick::Update() {
    const IKControll* game = IKControll::instance.get();
    if (!started_ || !game || !game->player) return;
    // The interface is tested only at the press, so a drag that began on open ground keeps
    // steering when the finger later passes over a button.
    if (platform::Input::GetMouseButtonDown(0) && !OverUi(Pointer())) Press(Pointer());
    if (dragging_ && platform::Input::GetMouseButton(0)) {
        drive_ = Steer(centre_, Pointer(), CameraYaw());
        ShowPicture(Pointer());
    }
    if (dragging_ && !platform::Input::GetMouseButton(0)) Release();
    Walk(game->player->transform(), platform::Time::deltaTime);
    if (auto* animator = game->player->GetComponent<platform::Animator>()) Animate(*animator);
}

void WorldJoystick::Press(Vector2 at) {
    dragging_ = true;
    centre_ = at;
    drive_ = {};
}

void WorldJoystick::Release() {
    dragging_ = false;
    drive_ = {};
    const IKControll* game = IKControll::instance.get();
    if (game && game->playerJoystick) game->playerJoystick->SetActive(false);
}

// The character's body carries it at the drive's velocity, so the world's walls and
// buildings stop it; off the bounds it is put back on them, its way out cancelled.
void WorldJoystick::Walk(platform::Transform& character, float dt) {
    Vector3 velocity = drive_.heading * drive_.speed;
    // Without a drive there is no heading to look along, so the character keeps the way it faced.
    if (drive_.speed > 0.0f) {
        const Quaternion facing = Quaternion::LookRotation(drive_.heading);
        character.SetRotation(Quaternion::RotateTowards(character.rotation(), facing, turnSpeed * dt));
    }
    auto* body = character.gameObject().GetComponent<platform::Rigidbody>();
    // A body is moved by physics, so only the place it has reached is checked; without one, this
    // frame's step is added here.
    const Vector3 at = body ? character.position() : character.position() + velocity * dt;
    const Vector3 bounded = Bounded(at);
    // Each axis is cancelled on its own, so a character held at the x limit can still slide along
    // z.
    if (bounded.x != at.x) velocity.x = 0.0f;
    if (bounded.z != at.z) velocity.z = 0.0f;
    if (bounded != character.position()) character.SetPosition(bounded);
    // The body's vertical velocity is kept, so steering does not cancel a fall.
    if (body) body->SetVelocity(Vector3(velocity.x, body->velocity().y, velocity.z));
}

void WorldJoystick::Animate(platform::Animator& animator) const {
    const float speed = drive_.speed;
    animator.SetFloat("WalkSpeed", speed);
    // Dividing by the clip's own ground speed matches the strides to the movement: walking at 1.95
    // plays at 1.5 times the normal rate. Standing uses 1, as the division would give a rate of 0.
    animator.SetFloat("StrideRate", speed <= 0.0f ? 1.0f : speed / (speed >= runFrom ? kRunClipSpeed : kWalkClipSpeed));
}

// The base at the first touch and the knob toward the finger, no farther than a full drag.
void WorldJoystick::ShowPicture(Vector2 finger) const {
    const IKControll* game = IKControll::instance.get();
    if (!game || !game->playerJoystick) return;
    platform::GameObject& base = *game->playerJoystick;
    base.SetActive(true);
    base.transform().SetPosition(Vector3(centre_.x, centre_.y, 0.0f));
    if (base.transform().childCount() == 0) return;
    Vector2 knob = finger - centre_;
    // Shortens the offset but keeps its direction: with a full drag of 100, (300, 400) becomes
    // (60, 80).
    if (knob.magnitude() > fullDrag) knob = knob * (fullDrag / knob.magnitude());
    base.transform().GetChild(0)->SetPosition(Vector3(centre_.x + knob.x, centre_.y + knob.y, 0.0f));
}

}  // namespace game
