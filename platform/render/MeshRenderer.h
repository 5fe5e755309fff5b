#pragma once
// Draws a mesh at its transform: one of the primitive meshes with the
// renderer's material, or, when `model` is set, every part of that model
// with the model's own materials, tinted by the renderer's material colour
// (white without one), so one model serves in several colours.
// Data: {"type": "MeshRenderer", "mesh": "cube", "material": {"asset": "materials/prop"}}
//    or {"type": "MeshRenderer", "model": {"asset": "models/bag"}}
#include "platform/render/Mesh.h"
#include "platform/render/Model.h"
#include "platform/render/Renderer.h"

#include <memory>

namespace platform {

class MeshRenderer : public Renderer {
public:
    PrimitiveType mesh = PrimitiveType::Cube;
    std::shared_ptr<Model> model;

    const Mesh& sharedMesh() const { return Mesh::Primitive(mesh); }
    void Collect(RenderContext& context) const override;
    bool buildsGeometry() const override { return false; }
};

}  // namespace platform
