#pragma once
// A body of the drag-and-throw level: from the level start the player picks it up with
// a finger and drags it over a horizontal plane through the grab point, kept inside
// its bounds; when it enters the drop zone (a trigger volume tagged "Bullet") it is
// delivered once to the level's `ThrowingPeople` and can no longer be dragged.
#include "platform/math/Plane.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/MonoBehaviour.h"

namespace game {

class DragObject : public platform::MonoBehaviour {
public:
    platform::Vector3 offset;
    platform::Plane dragPlane;
    bool isDragging = false;
    int RingNumber = -1;
    platform::Vector2 xBounds{-5.0f, 5.0f}, zBounds{-5.0f, 5.0f};
    bool once = true;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;

    void showRing();
    // The pointer at screen point `at` went down / is held there.
    void Grab(platform::Vector3 at);
    void DragTo(platform::Vector3 at);
};

}  // namespace game
