#pragma once
// A UI element of type G on a new child of `parent`, sized and placed in its parent's space
// (for tests and benchmarks that build screens by hand).
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform::test {

template <class G>
G* UiChild(GameObject* parent, Vector2 size, Vector2 at) {
    GameObject* go = GameObject::Create("ui", &parent->transform());
    G* g = go->AddComponent<G>();
    RectTransform& rt = RectTransform::Require(*go);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(at);
    return g;
}

}  // namespace platform::test
