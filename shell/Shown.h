#pragma once
// Shows or hides a scene object the scene data may have left unset (an empty
// reference is skipped, as every optional piece of a screen is).
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace game {

inline void Show(const platform::Ref<platform::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace game
