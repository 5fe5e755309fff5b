/*
 * Keeps the list of enabled renderers and tracks whether a renderer shares its material or owns a
 * copy.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

namespace platform {
namespace {
std::vector<Renderer*>& Live() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
}  // namespace

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

Material& Renderer::material() {
    // The copy is made once, so edits stay with this renderer; SetSharedMaterial clears the flag
    // and the next call copies again.
    if (!ownsMaterial_) {
        material_ = std::make_shared<Material>(drawMaterial());
        ownsMaterial_ = true;
    }
    return *material_;
}

void Renderer::OnEnable() { Live().push_back(this); }

void Renderer::OnDisable() { std::erase(Live(), this); }

const std::vector<Renderer*>& Renderer::live() { return Live(); }

}  // namespace platform
