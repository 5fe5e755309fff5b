/*
 * Builds the pool of flames in Start by cloning the effect under this object and moving each copy
 * to a random mesh vertex; a lacking reference, renderer or vertex leaves the pool empty.
 */
#include "meta/FireEffect.h"

#include "platform/math/Random.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Objects.h"

namespace game {

void FireEffect::Start() {
    if (!meshTransform || !particleSystem) return;
    const auto* renderer = meshTransform->gameObject().GetComponent<platform::MeshRenderer>();
    if (!renderer) return;
    const platform::Mesh& mesh = renderer->sharedMesh();
    if (mesh.vertexCount() == 0) return;
    // A negative `poolSize` cast straight to size_t would become a huge reservation; raised to 0,
    // it reserves nothing and the loop adds nothing.
    particles.reserve(size_t(std::max(0, poolSize)));
    for (int i = 0; i < poolSize; ++i) {
        platform::GameObject* flame = platform::Instantiate(*particleSystem, &transform());
        flame->transform().SetPosition(GetRandomPointOnMesh(mesh));
        flame->SetActive(true);
        particles.emplace_back(flame);
    }
}

platform::Vector3 FireEffect::GetRandomPointOnMesh(const platform::Mesh& mesh) const {
    const int index = platform::Random::Range(0, mesh.vertexCount());
    return meshTransform->TransformPoint(mesh.vertices[size_t(index)]);
}

}  // namespace game
