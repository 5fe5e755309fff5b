/*
 * Keeps the mask attached to its element's parts while it is enabled.
 */
#include "platform/ui/Mask.h"

#include "platform/ui/RectTransform.h"

namespace platform {

void Mask::Awake() { RectTransform::Require(gameObject()); }
void Mask::OnEnable() { UiParts::Attach(RectTransform::Require(gameObject()).parts().mask, this); }
void Mask::OnDisable() {
    // Find, unlike Require, adds no RectTransform during disabling.
    if (RectTransform* rt = RectTransform::Find(gameObject())) UiParts::Detach(rt->parts().mask, this);
}

}  // namespace platform
