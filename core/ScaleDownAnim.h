#pragma once
// Press feedback of a button: it shrinks while held and grows back when released,
// easing towards the target scale a little every frame.
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace game {

class ScaleDownAnim : public platform::MonoBehaviour,
                      public platform::IPointerDownHandler,
                      public platform::IPointerUpHandler {
public:
    platform::Ref<platform::RectTransform> m_rect;
    float m_scaleDown = 0.8f;
    float m_power = 10.0f;
    float m_initialScale = 1.0f;
    bool m_isPressing = false;

    void Awake() override;
    void Update() override;
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
};

}  // namespace game
