#pragma once
// The archery level's props and aim: at the level start the bow and the quiver go onto
// the character's points; when the character takes the arrow (`OnPickingAroow`, bound
// in the level data) it goes into the hand and two seconds later aiming begins: a
// sideways drag turns the character (its yaw held between the limits), a vertical drag
// tilts the arrow, and the crosshair shows where the arrow points. The shot and the win
// are the level's own task and finish line.
#include "platform/math/Vector2.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/MonoBehaviour.h"

namespace game {

class ArrowShooting : public platform::MonoBehaviour {
public:
    static constexpr float kAimDelay = 2.0f;

    platform::Ref<platform::GameObject> bow, quiver, arrow;
    platform::Ref<platform::SpriteRenderer> crossHair;
    bool showCrosshair = false;
    platform::RaycastHit raycastHit;
    float moveSpeed = 1.0f;
    float minYRotation = -1.0f, maxYRotation = 1.0f;
    float rotationSpeed = 2.0f;
    float minXRotation = -10.0f, maxXRotation = 10.0f;
    platform::Vector2 startTouchPosition, currentTouchPosition;
    bool isDragging = false;
    platform::Ref<platform::GameObject> player;
    float horizontalDrag = 0.0f, newYRotation = 0.0f, verticalDrag = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StartLevel();
    void OnPickingAroow();
    void ShowCrosshair();
    // One frame of a held aiming drag to `to`.
    void Aim(platform::Vector2 to);
    // The yaw the character takes for a drag: its yaw plus the drag, held between the
    // limits. The yaw is read signed (-180..180], so a small turn to the left stays a small
    // turn to the left instead of reading as 359 degrees and snapping to the right limit.
    static float NextYaw(float yawDegrees, float drag, float minYaw, float maxYaw);

private:
    void PlaceCrosshair();
};

}  // namespace game
