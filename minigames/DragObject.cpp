/*
 * Drags a scene object by casting pointer rays onto a plane, and hands it over when it touches the
 * drop zone. The flag once gates both: it starts true, showRing clears it at game start, and
 * OnTriggerEnter sets it again. Grab fixes dragPlane and offset, which DragTo then reuses for the
 * rest of the drag.
 */
#include "minigames/DragObject.h"

#include "core/UIObjectContainer.h"
#include "minigames/MiniGameLevel.h"
#include "minigames/ThrowingPeople.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace game {

using platform::Mathf;
using platform::Vector3;

namespace {
constexpr const char* kDropZoneTag = "Bullet";

// Where the ray from the main camera through screen point `at` meets `plane` in front
// of the camera.
bool PlanePoint(const platform::Plane& plane, Vector3 at, Vector3& point) {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return false;
    const platform::Ray ray = camera->ScreenPointToRay(at);
    float enter = 0.0f;
    // A plane that is missed or lies behind the camera counts as no hit, and point is then left
    // unwritten.
    if (!plane.Raycast(ray, enter) || enter <= 0.0f) return false;
    point = ray.GetPoint(enter);
    return true;
}
}  // namespace

void DragObject::OnEnable() { IKControll::OnGameStart.Add(this, &DragObject::showRing); }

void DragObject::OnDisable() { IKControll::OnGameStart.Remove(this, &DragObject::showRing); }

void DragObject::showRing() {
    // A RingNumber of -1 means this body has no ring; dragging is still unlocked below.
    if (RingNumber != -1)
        if (UIObjectContainer* hud = minigame::Hud()) hud->ShowStaringRing(&transform(), RingNumber);
    once = false;
}

void DragObject::Update() {
    if (once) return;
    if (platform::Input::GetMouseButtonDown(0))
        Grab(platform::Input::mousePosition());
    else if (platform::Input::GetMouseButton(0) && isDragging)
        DragTo(platform::Input::mousePosition());
    else if (platform::Input::GetMouseButtonUp(0))
        isDragging = false;
}

void DragObject::Grab(Vector3 at) {
    platform::Camera* camera = platform::Camera::main();
    platform::RaycastHit hit;
    if (!camera || !platform::Physics::Raycast(camera->ScreenPointToRay(at), hit)) return;
    // The collider that was hit may sit on a child object, so its place in the hierarchy is tested
    // rather than its identity.
    if (!hit.collider || !hit.collider->transform().IsChildOf(transform())) return;
    dragPlane = platform::Plane(Vector3::up, hit.point);
    Vector3 onPlane;
    if (!PlanePoint(dragPlane, at, onPlane)) return;
    // Keeps the grabbed spot under the finger. A body at x 0 grabbed at x 0.5 has offset 0.5, so a
    // pointer at x 2.5 on the plane puts the body at x 2. The plane is level, so the body's height
    // stays the same.
    offset = hit.point - transform().position();
    isDragging = true;
}

void DragObject::DragTo(Vector3 at) {
    Vector3 p;
    if (!PlanePoint(dragPlane, at, p)) return;
    transform().SetPosition(Vector3(Mathf::Clamp(p.x - offset.x, xBounds.x, xBounds.y), p.y - offset.y,
                                    Mathf::Clamp(p.z - offset.z, zBounds.x, zBounds.y)));
}

void DragObject::OnTriggerEnter(platform::Collider& other) {
    if (once || !other.isTrigger() || other.gameObject().tag != kDropZoneTag) return;
    // Set before the delivery, so a further trigger contact returns above and does not deliver the
    // body twice.
    once = true;
    isDragging = false;
    if (RingNumber != -1)
        if (UIObjectContainer* hud = minigame::Hud()) hud->ShowStaringRing(nullptr, RingNumber);
    if (ThrowingPeople* level = minigame::OnLevel<ThrowingPeople>()) level->SendMeToEndingPoint(&gameObject());
}

}  // namespace game
