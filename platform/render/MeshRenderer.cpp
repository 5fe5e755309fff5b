#include "platform/render/MeshRenderer.h"

#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Radius around the origin that holds the whole primitive at unit scale.
float PrimitiveRadius(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube: return 0.8661f;
        case PrimitiveType::Sphere: return 0.5f;
        case PrimitiveType::Capsule: return 1.0f;
        case PrimitiveType::Cylinder: return 1.1181f;
        case PrimitiveType::Plane: return 7.0711f;
        case PrimitiveType::Quad: return 0.7072f;
    }
    return 1.0f;
}

}  // namespace

void MeshRenderer::Collect(RenderContext& context) const {
    const Matrix4x4& model = transform().localToWorldMatrix();
    // The longest axis of the matrix bounds how far the mesh reaches.
    float largest = 0.0f;
    for (int col = 0; col < 3; ++col)
        largest = std::max(largest, Vector3(model.m[col * 4], model.m[col * 4 + 1], model.m[col * 4 + 2]).sqrMagnitude());
    if (!context.SphereVisible(model.GetPosition(), PrimitiveRadius(mesh) * std::sqrt(largest))) return;
    DrawList::AddMesh(context.pass, sharedMesh(), drawMaterial(), model);
}

}  // namespace platform
