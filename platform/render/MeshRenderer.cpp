/*
 * Culls one object against the camera's view and adds its mesh, or each part of its model, to the
 * pass's draw list. A bounding sphere built from the placement matrix decides both whether the
 * object is drawn and whether it casts a shadow.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Radius around the origin that holds the whole primitive at unit scale.
float PrimitiveRadius(PrimitiveType type) {
    // Rounded up so that the sphere cuts no corner: a unit cube's half diagonal is sqrt(0.75) =
    // 0.86603, a quad's sqrt(0.5) = 0.70711.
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
    const Matrix4x4& placement = transform().localToWorldMatrix();
    // The longest axis of the matrix bounds how far the mesh reaches.
    float largest = 0.0f;
    for (int col = 0; col < 3; ++col)
        largest = std::max(largest, Vector3(placement.m[col * 4], placement.m[col * 4 + 1], placement.m[col * 4 + 2]).sqrMagnitude());
    float reach = model ? model->radius() : PrimitiveRadius(mesh);
    const Vector3 centre = placement.GetPosition();
    // A cube scaled (1, 3, 1) has largest = 9, so its radius is 0.8661 * 3 = 2.598.
    const float radius = reach * std::sqrt(largest);
    if (!context.SphereVisible(centre, radius)) return;
    const bool caster = context.CastsShadow(centre, radius);
    if (!model) {
        DrawList::AddMesh(context.pass, sharedMesh(), drawMaterial(), placement, Color::white, caster);
        return;
    }
    // Vertices go through the node's toModel first, then through the object's placement.
    for (const ModelPart& part : model->parts)
        DrawList::AddMesh(context.pass, part.mesh, *part.material, placement * model->nodes[size_t(part.node)].toModel,
                          tint(), caster);
}

}  // namespace platform
