/*
 * Converts an item index into a normalized scroll position and tweens the scroll view there.
 */
#include "economy/ScrollManager.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace game {

float ScrollManager::TargetPosition(int index) const {
    if (index < 0 || !m_ScrollRect || !m_GridLayoutGroup) return -1.0f;
    const int columns = std::max(1, m_GridLayoutGroup->constraintCount);
    const float cell = m_GridLayoutGroup->cellSize.y;
    const platform::RectTransform* view =
        m_ScrollRect->viewport ? m_ScrollRect->viewport.get() : platform::RectTransform::Find(m_ScrollRect->gameObject());
    if (!view || cell <= 0.0f) return -1.0f;
    // Example: 31 items in 3 columns, cells 200 high, a view of 500. Three rows count as visible,
    // 31 / 3 gives 10 full rows, and the + 1 adds the partial last one, so hidden = 8. Item 14 is
    // in row 4, p = 0.5 and the result is 0.5; item 30 in row 10 is clamped to 0, the bottom.
    const int visibleRows = int(std::ceil(view->rect().height / cell));
    const int row = index / columns;
    const int rows = m_GridLayoutGroup->transform().childCount() / columns;
    const int hidden = rows + 1 - visibleRows;
    // Every row fits: the grid stays at its top.
    if (hidden <= 0) return 1.0f;
    const float p = float(row) / float(hidden);
    return p < 0.0f ? 1.0f : 1.0f - std::min(p, 1.0f);
}

void ScrollManager::ScrollIntoView(int index) {
    const float target = TargetPosition(index);
    // Only negative values mean "nothing to scroll"; 0 is a valid target.
    if (target < 0.0f) return;
    // The callbacks hold their own Ref and test it, as the tween may outlive the view.
    platform::Ref<platform::ScrollRect> scroll = m_ScrollRect;
    platform::Tweens::Float(
        [scroll] { return scroll ? scroll->verticalNormalizedPosition() : 0.0f; },
        [scroll](float v) {
            if (scroll) scroll->SetVerticalNormalizedPosition(v);
        },
        target, m_scrollDuration)
        .SetEase(m_scrollEase)
        .SetUpdate(true);
}

}  // namespace game
