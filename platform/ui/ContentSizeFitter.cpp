/*
 * Sizes rectangles from the grid layout beside them. Enabled fitters sit in a shared list, and
 * FitAll runs Fit on them in the order they were enabled.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {
std::vector<ContentSizeFitter*>& Live() {
    static std::vector<ContentSizeFitter*> fitters;
    return fitters;
}
}  // namespace

// Without an enabled grid the rectangle keeps its size. The preferred size is read once, before
// either axis is changed, so setting the width does not alter the height used here.
void ContentSizeFitter::Fit() {
    const GridLayoutGroup* grid = GetComponent<GridLayoutGroup>();
    if (!grid || !grid->enabled()) return;
    const Vector2 size = grid->preferredSize();
    RectTransform& rt = RectTransform::Require(gameObject());
    if (horizontalFit == FitMode::PreferredSize) rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    if (verticalFit == FitMode::PreferredSize) rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

void ContentSizeFitter::FitAll() {
    for (ContentSizeFitter* f : Live()) f->Fit();
}

void ContentSizeFitter::Awake() { RectTransform::Require(gameObject()); }
void ContentSizeFitter::OnEnable() { Live().push_back(this); }
// Leaving the list here keeps FitAll from reaching a disabled fitter through a stale pointer.
void ContentSizeFitter::OnDisable() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

}  // namespace platform
