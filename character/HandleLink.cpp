#include "character/HandleLink.h"

#include "character/Drager.h"
#include "character/IkTargetMove.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace game {

using platform::Vector3;

namespace {

// The limb target the handle around this band drags.
const IkTargetMove* LimbOf(const platform::Transform* handle) {
    const Drager* drager = handle ? handle->GetComponent<Drager>() : nullptr;
    return drager && drager->ObjectToDrag ? drager->ObjectToDrag->GetComponent<IkTargetMove>() : nullptr;
}

}  // namespace

void HandleLink::LateUpdate() {
    const platform::Transform* handle = transform().parent();
    const IkTargetMove* limb = LimbOf(handle);
    platform::Camera* camera = platform::Camera::main();
    if (!limb || !limb->ikTarget || !camera) return Show(false);
    // Both ends from the limb, as the limb target places its handle: the frame's order
    // between the two does not matter.
    const Vector3 centre = camera->WorldToScreenPoint(limb->transform().position());
    const Vector3 tip = camera->WorldToScreenPoint(limb->ikTarget->position());
    const float scale = handle->lossyScale().x;
    const platform::RectTransform* own = platform::RectTransform::Find(handle->gameObject());
    if (scale <= 0.0f || !own) return Show(false);
    Span(Vector3(tip.x - centre.x, tip.y - centre.y, 0.0f) / scale, own->rect().width * 0.5f);
}

void HandleLink::Span(Vector3 toLimb, float rim) {
    // A stub shorter than the band is wide says nothing: the limb is as good as under the handle.
    const float length = toLimb.magnitude() - rim;
    Show(length > thickness * 2.0f);
    if (length <= thickness * 2.0f) return;
    const Vector3 along = toLimb.normalized();
    transform().SetLocalPosition(along * (rim + length * 0.5f));
    transform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, std::atan2(along.y, along.x) * platform::Mathf::Rad2Deg));
    if (auto* rect = platform::RectTransform::Find(gameObject())) rect->SetSizeDelta({length, thickness});
}

void HandleLink::Show(bool shown) {
    if (auto* image = GetComponent<platform::Image>()) image->SetEnabled(shown);
}

}  // namespace game
