/*
 * Tracks whether a widget is pressed and turns that, together with its own switch and the canvas
 * groups above it, into a tint. The pointer handlers only change the flag; ApplyTints later goes
 * through the enabled widgets and writes the colours to their graphics.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace platform {

namespace {
std::vector<Selectable*>& Live() {
    static std::vector<Selectable*> selectables;
    return selectables;
}
}  // namespace

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const RectTransform* rt = RectTransform::Find(t->gameObject());
        const CanvasGroup* group = rt ? rt->parts().group.get() : nullptr;
        if (!group) continue;
        if (!group->interactable) return false;
        // Tested after the group's own switch, so a group that shuts out its parents still counts
        // itself.
        if (group->ignoreParentGroups) break;
    }
    return true;
}

Color Selectable::CurrentTint() const {
    // Disabled wins over pressed, so a widget switched off in mid-press looks disabled.
    if (!IsInteractable()) return colors.disabledColor;
    return pressed_ ? colors.pressedColor : colors.normalColor;
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

// Clears the flag without asking IsInteractable, so a widget switched off during a press does not
// stay pressed.
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

void Selectable::Awake() {
    RectTransform::Require(gameObject());
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UiParts::Attach(RectTransform::Require(gameObject()).parts().selectable, this);
    Live().push_back(this);
}

void Selectable::OnDisable() {
    pressed_ = false;
    // ApplyTints no longer reaches a disabled widget, so its last tint would otherwise stay on the
    // graphic.
    if (Graphic* g = targetGraphic.get()) g->tint = Color::white;
    if (RectTransform* rt = RectTransform::Find(gameObject())) UiParts::Detach(rt->parts().selectable, this);
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void Selectable::ApplyTints() {
    for (const Selectable* s : Live())
        if (Graphic* g = s->targetGraphic.get()) g->tint = s->CurrentTint();
}

}  // namespace platform
