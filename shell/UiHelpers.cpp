/*
 * Implements small, independent screen components that do their work when the engine calls their
 * enable, start, pointer or material hooks.
 */
#include "shell/UiHelpers.h"

#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"

namespace game {

void ScreenToCameraPos::OnEnable() {
    if (!target) return;
    const platform::Vector3 at = target->position();
    transform().SetPosition(platform::Vector3(at.x, at.y, transform().position().z));
}

void SetSortOrder::Start() {
    // The renderer wins when the object has both; with neither, nothing changes.
    if (auto* renderer = GetComponent<platform::Renderer>())
        renderer->sortingOrder = layerID;
    else if (auto* canvas = GetComponent<platform::Canvas>())
        canvas->sortingOrder = layerID;
}

void UIPointerEvents::OnPointerDown(platform::PointerEventData&) {
    // The flag changes before the callbacks run, so a callback that asks IsPressing sees the new
    // state.
    m_isPressing = true;
    onPointerDown.Invoke();
}

void UIPointerEvents::OnPointerUp(platform::PointerEventData&) {
    m_isPressing = false;
    onPointerUp.Invoke();
}

platform::UiMaterial CutOutMaskUI::materialForRendering() const {
    // Works on a copy, so the image's own material keeps its stencil comparison.
    platform::UiMaterial cutOut = material;
    cutOut.stencilComp = platform::CompareFunction::NotEqual;
    return cutOut;
}

}  // namespace game
