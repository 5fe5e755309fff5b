/*
 * Runs one of two follow modes, chosen each frame by the level's newCamera flag: Update serves the
 * new set-up and LateUpdate the old one, so they never both move the rig in a frame while the flag
 * holds still.
 */
#include "character/PlayerCamera.h"

#include "character/LevelContext.h"
#include "character/LevelStage.h"
#include "platform/core/Time.h"

namespace game {

using platform::Mathf;
using platform::Quaternion;
using platform::Vector3;

void PlayerCamera::Update() {
    LevelStage* level = CurrentLevel();
    if (!level || !level->newCamera || !target) return;
    const float dt = platform::Time::deltaTime;
    const Vector3 at = transform().position();
    // At 0.02 s and speed 5 this covers a tenth of the gap; the clamp stops a long frame from
    // overshooting.
    transform().SetPosition(at + (target->position() - at) * Mathf::Clamp01(dt * FollowSpeed));
    if (fixedTarget)
        transform().SetRotation(Quaternion::Lerp(transform().rotation(), fixedTarget->rotation(), dt * rotationSpeed));
}

void PlayerCamera::LateUpdate() {
    LevelStage* level = CurrentLevel();
    if (!level || level->newCamera || !follow || !target) return;
    const float dt = platform::Time::deltaTime;
    const Vector3 back = transform().rotation() * Vector3(0.0f, 0.0f, -1.0f);
    const Vector3 rig = transform().position();
    Vector3 p = target->position();
    if (SlowFollow) p.z = rig.z + (p.z - rig.z) * Mathf::Clamp01(dt * smoothX);
    horizontalPos = p;
    finalpos = p + back * distance + Vector3(0.0f, height, 0.0f);
    // Facing +z with distance 5 and the target at z 10, the goal is z 5: a rig at 4 advances, one
    // at 6 counts as not following.
    following = finalpos.z > rig.z;
    // Task levels never pull the camera back; fights and the open world follow both ways.
    if (following || level->vsLevel || level->isWorldMode) transform().SetPosition(finalpos);
}

}  // namespace game
