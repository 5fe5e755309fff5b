/*
 * Ties a graphic to its RectTransform: Awake makes sure there is one, OnEnable attaches the
 * graphic to its parts, and OnDisable detaches it if the RectTransform can still be found.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform& Graphic::rectTransform() const { return RectTransform::Require(gameObject()); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

void Graphic::Awake() { RectTransform::Require(gameObject()); }

void Graphic::OnEnable() { UiParts::Attach(rectTransform().parts().graphic, this); }

void Graphic::OnDisable() {
    if (RectTransform* rt = RectTransform::Find(gameObject())) UiParts::Detach(rt->parts().graphic, this);
}

}  // namespace platform
