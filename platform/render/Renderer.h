#pragma once
// Base of everything drawn in the world: a switchable behaviour with a
// material and a sorting order. While enabled in an active object it is in the
// live list the scene collector walks; each kind adds its own geometry.
//
// `sharedMaterial` is the material asset as the data gave it (shared with
// every renderer using it); `material()` gives this renderer its own copy on
// first use, so changing it changes only this renderer.
#include "platform/render/Material.h"
#include "platform/render/RenderContext.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace platform {

class Renderer : public Behaviour {
public:
    int sortingOrder = 0;

    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // Alias of SetSharedMaterial (assigning a material replaces any own copy).
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    Material& material();
    // What is drawn: the material, or the default one when there is none.
    const Material& drawMaterial() const { return material_ ? *material_ : *Material::Default(); }
    // The colour camera-built geometry is multiplied by: the material's, white without one.
    Color tint() const { return material_ ? material_->color : Color::white; }
    // The material's texture, if it has one.
    const Texture* texture() const { return material_ ? material_->mainTexture.get() : nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    // Adds this renderer's geometry to one camera's pass.
    virtual void Collect(RenderContext& context) const = 0;
    // Whether it adds camera-built geometry (sprites, particles, lines, text),
    // which is drawn in sorting order; mesh instances are not.
    virtual bool buildsGeometry() const { return true; }

    // Enabled renderers in active objects, in the order they were enabled.
    static const std::vector<Renderer*>& live();

private:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

}  // namespace platform
