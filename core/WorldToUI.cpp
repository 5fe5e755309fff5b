#include "core/WorldToUI.h"

#include "platform/scene/GameObject.h"

namespace game {

void WorldToUI::Update() {
    if (!worldObject || !mainCamera || !uiElement) return;
    const platform::Vector3 screen = mainCamera->WorldToScreenPoint(worldObject->position());
    // The projected z is the depth in front of the camera; it serves only this test and is dropped
    // from the element's position.
    if (screen.z > 0.0f)
        uiElement->SetPosition(platform::Vector3(screen.x, screen.y, 0.0f));
    else
        uiElement->gameObject().SetActive(false);
}

}  // namespace game
