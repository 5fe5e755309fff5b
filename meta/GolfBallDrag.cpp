/*
 * Turns the pointer into a clamped position each frame and grades the shot from where the object
 * really stands, not from where the finger points. OnEnable fixes the rest place first; Update
 * then picks Hold, which moves and grades, or Release, which only moves, so the last force Hold
 * wrote stays for the shot.
 */
#include "meta/GolfBallDrag.h"

#include "meta/GolfBall.h"
#include "meta/UIDebugger.h"
#include "meta/Wiggle.h"
#include "platform/camera/Camera.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"

#include <cmath>
#include <fmt/format.h>

namespace game {

using platform::Vector3;

void GolfBallDrag::OnEnable() {
    rest_ = transform().position();
    fullLength_ = m_clampVec.backward;
}

void GolfBallDrag::Update() {
    const float dt = platform::Time::deltaTime;
    if (platform::Input::GetMouseButtonDown(0)) held_ = true;
    // Tests the button's state instead of an up event; held_ must be set by a press first, so each
    // press raises the event once.
    if (held_ && !platform::Input::GetMouseButton(0)) {
        held_ = false;
        released_ = true;
        OnHitByPlayer.Invoke();
    }
    if (held_)
        Hold(dt);
    else if (released_)
        Release(dt);
}

void GolfBallDrag::Hold(float dt) {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(camera->ScreenPointToRay(platform::Input::mousePosition()), hit,
                                    platform::Mathf::Infinity, golfLayerMask))
        return;
    const Vector6& c = m_clampVec;
    const Vector3 aim(platform::Mathf::Clamp(hit.point.x, rest_.x - c.left, rest_.x + c.right),
                      platform::Mathf::Clamp(hit.point.y, rest_.y - c.down, rest_.y + c.up),
                      platform::Mathf::Clamp(hit.point.z, rest_.z - c.backward, rest_.z + c.forward));
    transform().SetPosition(Vector3::MoveTowards(transform().position(), aim, m_speed * dt));
    // Graded after the move, so a quick finger must wait for the object: at speed 10, a 0.02 s
    // frame covers 0.2 units.
    const float share = Percentage(transform().position().z);
    if (UIDebugger* debug = UIDebugger::Instance(); debug && debug->percentage)
        debug->percentage->text = fmt::format("Percentage: {}", share);
    const Band band = BandOf(share);
    if (m_mat) m_mat->color = band.color;
    if (GolfBall* ball = GolfBall::Instance()) ball->launchForce = band.launchForce;
}

void GolfBallDrag::Release(float dt) {
    // Covers a fraction of what is left each frame; the clamp keeps it from passing the rest
    // place.
    const float k = platform::Mathf::Clamp01(m_releaseSpeed * EvaluateCurve(m_releaseCurve, dt));
    transform().SetPosition(Vector3::Lerp(transform().position(), rest_, k));
}

float GolfBallDrag::Percentage(float z) const {
    if (fullLength_ <= 0.0f) return 0.0f;
    // Zero lies at the forward limit: with rest z 2, forward 0 and backward 1, z 1.5 gives 50.
    return platform::Mathf::Clamp(std::fabs(rest_.z + m_clampVec.forward - z) / fullLength_ * 100.0f, 0.0f, 100.0f);
}

GolfBallDrag::Band GolfBallDrag::BandOf(float share) const {
    if (share >= kGreenFrom) return {kGreenForce, m_greenColor};
    if (share >= kYellowFrom) return {kYellowForce, m_yellowColor};
    return {kRedForce, m_redColor};
}

}  // namespace game
