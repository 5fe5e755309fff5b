/*
 * Attaches the group to its object's RectTransform parts while it is enabled, and detaches it on
 * disable if that RectTransform is still found.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/ui/RectTransform.h"

namespace platform {

void CanvasGroup::Awake() { RectTransform::Require(gameObject()); }
void CanvasGroup::OnEnable() { UiParts::Attach(RectTransform::Require(gameObject()).parts().group, this); }
void CanvasGroup::OnDisable() {
    if (RectTransform* rt = RectTransform::Find(gameObject())) UiParts::Detach(rt->parts().group, this);
}

}  // namespace platform
