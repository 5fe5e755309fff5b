/*
 * Flattens the canvases and their object trees into one list in drawing order, plus a list of mask
 * ranges that index into it. Build clears both and walks each batch canvas depth first, handing
 * alpha, flags, widget and mask down by value so that siblings don't affect each other. RaycastTop
 * reads the list built last, so Build has to run first.
 */
#include "platform/ui/UiDrawList.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {

UiDrawList& UiDrawList::Shared() {
    static UiDrawList list;
    return list;
}

void UiDrawList::CollectBatches() {
    batches_.clear();
    // A nested canvas without overrideSorting gets no batch; the walk of the canvas around it
    // draws it.
    for (Canvas* c : Canvas::allCanvases())
        if (c->overrideSorting || c->isRootCanvas()) batches_.push_back(c);
    // Insertion sort: stable, and it allocates nothing.
    for (size_t i = 1; i < batches_.size(); ++i) {
        Canvas* c = batches_[i];
        size_t j = i;
        // The strict comparison keeps equal orders in place: 2, 0, 2 becomes 0, 2, 2 with the
        // first 2 still ahead.
        for (; j > 0 && batches_[j - 1]->sortingOrder > c->sortingOrder; --j) batches_[j] = batches_[j - 1];
        batches_[j] = c;
    }
}

void UiDrawList::Build() {
    items_.clear();
    masks_.clear();
    CollectBatches();
    for (Canvas* c : batches_) Visit(c->transform(), *c, Walk{});
}

void UiDrawList::Visit(const Transform& node, const Canvas& batch, Walk walk) {
    if (!node.gameObject().activeInHierarchy()) return;
    RectTransform* rt = RectTransform::Find(node.gameObject());
    int ownMask = -1;
    if (rt) {
        const UiParts& parts = rt->parts();
        const Canvas* canvas = parts.canvas.get();
        if (canvas && canvas != &batch && canvas->overrideSorting) return;  // drawn with its own order
        if (const CanvasGroup* group = parts.group.get()) {
            // Drops what came from above before this group's own values go in: 0.5 above and 0.8
            // here give 0.8, not 0.4.
            if (group->ignoreParentGroups) {
                walk.alpha = 1.0f;
                walk.interactable = true;
                walk.blocksRaycasts = true;
            }
            walk.alpha *= group->alpha;
            walk.interactable = walk.interactable && group->interactable;
            walk.blocksRaycasts = walk.blocksRaycasts && group->blocksRaycasts;
        }
        if (const Selectable* s = parts.selectable.get()) walk.selectable = s;
        if (const Mask* m = parts.mask.get()) {
            const int depth = walk.mask < 0 ? 1 : masks_[size_t(walk.mask)].depth + 1;
            ownMask = int(masks_.size());
            // The end is a placeholder until the children are in. Masks refer to each other by
            // index because masks_ may reallocate while children add theirs.
            masks_.push_back({m, rt, walk.mask, depth, int(items_.size()), int(items_.size())});
            walk.mask = ownMask;
        }
        if (Graphic* g = parts.graphic.get())
            items_.push_back({g, rt, &batch, walk.alpha, walk.interactable, walk.blocksRaycasts, walk.selectable,
                              walk.mask, ownMask >= 0});
    }
    for (const Transform* child : node.children()) Visit(*child, batch, walk);
    if (ownMask >= 0) masks_[size_t(ownMask)].end = int(items_.size());
}

bool UiDrawList::Hits(const UiDrawItem& item, const Vector2& screen) const {
    if (!item.graphic->raycastTarget || !item.blocksRaycasts || !item.interactable) return false;
    if (item.selectable && !item.selectable->interactable) return false;
    if (!item.rect->ContainsScreenPoint(screen)) return false;
    // Nested masks clip together, so the point must lie inside the whole chain up to parent -1.
    for (int m = item.mask; m >= 0; m = masks_[size_t(m)].parent)
        if (!masks_[size_t(m)].rect->ContainsScreenPoint(screen)) return false;
    return true;
}

GameObject* UiDrawList::RaycastTop(const Vector2& screen) const {
    // The last item drawn lies on top, so the first hit from the back wins; an item that fails
    // Hits lets the pointer through.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (Hits(*it, screen)) return &it->graphic->gameObject();
    return nullptr;
}

}  // namespace platform
