#include "platform/render/DrawList.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <algorithm>
#include <functional>

namespace platform {
namespace {

// Instances of one material and mesh draw as one batch, shadow casters first and
// nearest first among each; the batches go near to far by their first instance, so
// the depth test throws away most of what lies behind before it is shaded (on a
// software renderer the shading is the frame). Casters lie in the near view the
// shadow map covers, so they are mostly the nearest anyway.
void SortOpaque(ScenePass& pass) {
    std::stable_sort(pass.opaque.begin(), pass.opaque.end(), [](const MeshDraw& a, const MeshDraw& b) {
        if (a.sortKey != b.sortKey) return a.sortKey < b.sortKey;
        if (a.mesh != b.mesh) return std::less<const Mesh*>()(a.mesh, b.mesh);
        if (a.caster != b.caster) return a.caster;
        return a.depth < b.depth;
    });
    pass.batches.clear();
    for (std::uint32_t i = 0; i < pass.opaque.size(); ++i) {
        const MeshDraw& d = pass.opaque[i];
        if (!pass.batches.empty()) {
            MeshBatch& last = pass.batches.back();
            if (last.material == d.material && last.mesh == d.mesh) {
                ++last.count;
                last.casters += d.caster ? 1 : 0;
                continue;
            }
        }
        pass.batches.push_back({d.mesh, d.material, i, 1, d.caster ? 1u : 0u});
    }
    std::sort(pass.batches.begin(), pass.batches.end(), [&pass](const MeshBatch& a, const MeshBatch& b) {
        const float nearA = pass.opaque[a.first].depth, nearB = pass.opaque[b.first].depth;
        return nearA != nearB ? nearA < nearB : a.first < b.first;
    });
}

}  // namespace

void DrawList::Clear() {
    livePasses_ = 0;
    ui_.Clear();
}

ScenePass& DrawList::AddPass() {
    if (livePasses_ == passes_.size()) passes_.emplace_back();
    ScenePass& p = passes_[livePasses_++];
    p.settings = PassSettings{};
    p.opaque.clear();
    p.batches.clear();
    p.transparent.clear();
    p.world.Clear();
    return p;
}

void DrawList::AddMesh(ScenePass& pass, const Mesh& mesh, const Material& material, const Matrix4x4& model,
                       const Color& tint, bool caster) {
    MeshDraw d;
    d.caster = caster;
    d.mesh = &mesh;
    d.material = &material;
    d.model = model;
    d.color = tint;
    d.depth = (pass.settings.view * Vector4(model.m[12], model.m[13], model.m[14], 1.0f)).z;
    if (material.transparent || tint.a < 1.0f) {
        pass.transparent.push_back(d);
    } else {
        d.sortKey = material.id();
        pass.opaque.push_back(d);
    }
}

void DrawList::Finish() {
    for (size_t i = 0; i < livePasses_; ++i) {
        ScenePass& p = passes_[i];
        SortOpaque(p);
        std::stable_sort(p.transparent.begin(), p.transparent.end(),
                         [](const MeshDraw& a, const MeshDraw& b) { return a.depth > b.depth; });
    }
}

int DrawList::DrawCallCount() const {
    size_t n = ui_.commands().size();
    for (size_t i = 0; i < livePasses_; ++i) {
        const ScenePass& p = passes_[i];
        n += p.batches.size() + p.transparent.size() + p.world.commands().size();
    }
    return int(n);
}

}  // namespace platform
