/*
 * The pointer handlers only flip a flag; Update reads it to pick the target scale and eases the
 * rect found in Awake towards it.
 */
#include "core/ScaleDownAnim.h"

#include "platform/core/Time.h"

namespace game {

using platform::Vector3;

void ScaleDownAnim::Awake() {
    m_rect = platform::RectTransform::Find(gameObject());
    m_initialScale = transform().localScale().x;
}

void ScaleDownAnim::Update() {
    if (!m_rect) return;
    const float s = m_isPressing ? m_scaleDown : m_initialScale;
    // With power 10, a 0.02 second frame covers a fifth of the remaining distance; the clamp keeps
    // a long frame from overshooting.
    const float step = platform::Mathf::Clamp01(platform::Time::deltaTime * m_power);
    m_rect->SetLocalScale(Vector3::Lerp(m_rect->localScale(), Vector3(s, s, s), step));
}

void ScaleDownAnim::OnPointerDown(platform::PointerEventData&) { m_isPressing = true; }

void ScaleDownAnim::OnPointerUp(platform::PointerEventData&) { m_isPressing = false; }

}  // namespace game
