#pragma once
// Draws one of the primitive meshes with its material at its transform.
// Characters and props are built from these, one per bone or prop object.
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace platform {

class MeshRenderer : public Renderer {
public:
    PrimitiveType mesh = PrimitiveType::Cube;

    const Mesh& sharedMesh() const { return Mesh::Primitive(mesh); }
    void Collect(RenderContext& context) const override;
    bool buildsGeometry() const override { return false; }
};

}  // namespace platform
