#pragma once
// What the built-in player may press: a button that is shown, interactable and at its
// full size (not still growing into view), found by reference or by its object's name
// under a screen (buttons, or toggles and other selectable elements).
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

#include <string_view>

namespace game {

inline bool Shown(const platform::GameObject* object) { return object && object->activeInHierarchy(); }

// A button its panel is still growing into view (the win panel's claim buttons) is not yet
// where the finger lands.
inline bool FullSize(const platform::Component& element) {
    for (const platform::Transform* t = element.transform().parent(); t && t->parent(); t = t->parent())
        if (t->localScale().x < 0.999f) return false;
    return true;
}

template <class T>
T* Pressable(T* button) {
    return button && Shown(&button->gameObject()) && button->interactable && FullSize(*button) ? button : nullptr;
}

inline platform::Button* ButtonOf(const platform::GameObject* object) {
    return object ? Pressable(object->GetComponent<platform::Button>()) : nullptr;
}

// A button, toggle or other pressable element by its object's name.
template <class T = platform::Button>
T* NamedButton(const platform::GameObject& root, std::string_view name) {
    for (T* button : root.GetComponentsInChildren<T>())
        if (button->gameObject().name == name) return Pressable(button);
    return nullptr;
}

}  // namespace game
