/*
 * Turns pointer movement into a handle position held inside a panel, then into a world position
 * for the limb target. The pointer drag and DragMe both end in PlaceHandle, which clamps the
 * handle and calls MoveTarget; while isDragging is set, DragMe gives way. GetBounds has to run
 * with a panel set before either, since the limits start at 0 and would pin the handle to one
 * point.
 */
#include "character/Drager.h"

#include "character/LevelContext.h"
#include "character/LimbControl.h"
#include "platform/camera/Camera.h"
#include "services/RepeatingIntersitial.h"

namespace game {

using platform::Vector2;
using platform::Vector3;

void Drager::Awake() { rectTransform = platform::RectTransform::Find(gameObject()); }

void Drager::OnEnable() {
    isDragging = false;
    drag = false;
    GetBounds();
}

void Drager::OnDisable() {
    isDragging = false;
    drag = false;
}

void Drager::GetBounds() {
    if (!panalArea || !rectTransform) return;
    const platform::Rect panel = panalArea->rect();
    const platform::Rect own = rectTransform->rect();
    offYLimit = panalArea->anchoredPosition().y;
    // Half the spare room: a panel 400 wide and a handle 100 wide give 150, so the handle may move
    // from -150 to 150.
    horizontalArea = (panel.width - own.width) * 0.5f;
    verticalArea = (panel.height - own.height) * 0.5f;
}

void Drager::OnBeginDrag(platform::PointerEventData& eventData) {
    isDragging = true;
    const Vector3 at = transform().position();
    offset = Vector2(at.x, at.y) - eventData.position;
    TakeLimb();
}

void Drager::OnDrag(platform::PointerEventData& eventData) {
    if (!isDragging) return;
    const Vector2 to = eventData.position + offset;
    transform().SetPosition(Vector3(to.x, to.y, 0.0f));
    const Vector3 local = transform().localPosition();
    if (!PlaceHandle(Vector2(local.x, local.y), offYLimit)) return;
    const Vector3 at = transform().position();
    offset = Vector2(at.x, at.y) - eventData.position;
}

void Drager::OnEndDrag(platform::PointerEventData&) { isDragging = false; }

void Drager::DragMe(float x, float y, platform::Ref<platform::RectTransform> dummy) {
    if (isDragging || !dummy) return;
    dummy->SetPosition(Vector3(x, y, 0.0f));
    const Vector3 finger = dummy->localPosition();
    // Within this class only OnEnable and OnDisable clear `drag`; until it is cleared, later calls
    // go on from the same anchor.
    if (!drag) {
        drag = true;
        TakeLimb();
        const Vector3 local = transform().localPosition();
        distance = Vector2(local.x - finger.x, local.y - finger.y);
        return;
    }
    // The drag-anywhere bounds are centred on the handles' origin, not on the panel.
    if (!PlaceHandle(Vector2(finger.x + distance.x, finger.y + distance.y), 0.0f)) return;
    const Vector3 held = transform().localPosition();
    // With the edge holding the handle at 150 and the finger at 180, distance becomes -30, so a
    // finger moving back to 170 puts the handle at 140 at once.
    distance = Vector2(held.x - finger.x, held.y - finger.y);
}

void Drager::TakeLimb() {
    if (LimbControl* control = LevelController()) control->SetIKWeight(iKType, ikWeight);
    // The player is active: no timed interstitial.
    if (RepeatingIntersitial::instance) RepeatingIntersitial::instance->StartShowingAd(false);
}

bool Drager::PlaceHandle(Vector2 local, float yCentre) {
    localArea = Vector2(platform::Mathf::Clamp(local.x, -horizontalArea, horizontalArea),
                        platform::Mathf::Clamp(local.y, yCentre - verticalArea, yCentre + verticalArea));
    transform().SetLocalPosition(Vector3(localArea.x, localArea.y, 0.0f));
    MoveTarget();
    return !(localArea == local);
}

void Drager::MoveTarget() {
    platform::Camera* camera = platform::Camera::main();
    if (!ObjectToDrag || !camera) return;
    const Vector3 screen = transform().position();
    const Vector3 world = camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, DragOffset));
    platform::Transform& target = ObjectToDrag->transform();
    const Vector3 current = target.position();
    // The height follows the pointer either way; with invertAxis x moves and z is kept, without it
    // z moves and x is kept.
    const Vector3 to(invertAxis ? world.x : current.x, world.y, invertAxis ? current.z : world.z);
    target.SetPosition(to);
}

}  // namespace game
