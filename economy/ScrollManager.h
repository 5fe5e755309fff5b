#pragma once
// Scrolls a grid inside a scroll view so that an item's row comes into view: the
// vertical position moves to the row's share of the rows that do not fit, over
// `m_scrollDuration` seconds of real time (the screens it serves stop game time).
#include "platform/scene/MonoBehaviour.h"
#include "platform/tween/Easing.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ScrollRect.h"

namespace game {

class ScrollManager : public platform::MonoBehaviour {
public:
    platform::Ref<platform::ScrollRect> m_ScrollRect;
    float m_scrollDuration = 0.5f;
    platform::Ease m_scrollEase = platform::Ease::OutQuad;
    platform::Ref<platform::GridLayoutGroup> m_GridLayoutGroup;

    void ScrollIntoView(int index);
    // The vertical position that shows the item (1 = top); -1 when there is nothing to scroll.
    float TargetPosition(int index) const;
};

}  // namespace game
