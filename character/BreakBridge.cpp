/*
 * Runs the one-time collapse: BreakPieces sets its flag, releases each assigned piece through
 * Throw, then schedules removal of the whole object.
 */
#include "character/BreakBridge.h"

#include "platform/animation/SpinAndBob.h"
#include "platform/math/Random.h"
#include "platform/scene/Objects.h"

namespace game {

void BreakBridge::BreakPieces() {
    // A second call would throw the falling pieces again and put the removal off.
    if (broken_) return;
    broken_ = true;
    for (const auto& piece : pieces)
        if (piece) Throw(*piece);
    if (soundsOfBreaking) soundsOfBreaking->Play();
    platform::Destroy(&gameObject(), 2.0f);
}

void BreakBridge::Throw(platform::Rigidbody& piece) const {
    piece.SetKinematic(false);
    const platform::Vector3 centre = centerPoint ? centerPoint->position() : transform().position();
    const float strength = float(platform::Random::Range(50, 100));
    const platform::Transform& at = piece.transform();
    // The impulse grows with distance from the centre: at strength 50, a piece 2 units out gets
    // 100 outward plus 50 along its own up axis.
    piece.AddForce((at.position() - centre + at.up()) * strength, platform::ForceMode::Impulse);
    if (auto* spin = piece.GetComponent<platform::SpinAndBob>()) spin->SetEnabled(true);
}

}  // namespace game
