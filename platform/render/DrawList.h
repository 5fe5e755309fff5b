#pragma once
// Everything one frame draws, collected from the scene without touching the
// GPU: per camera a pass with its view, sky and lights, the mesh instances
// (opaque ones grouped into batches of the same material and mesh,
// transparent ones back to front) and the world-space sprites, particles,
// lines, trails and texts; then the UI on top in screen pixels.
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/render/GeometryBuffer.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class Mesh;
class Material;

struct MeshDraw {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4x4 model = Matrix4x4::identity;
    Color color = Color::white;  // per-instance tint
    float depth = 0.0f;          // view depth of the origin (transparent order)
    std::uint64_t sortKey = 0;   // opaque order: the material's id (then the mesh)
    bool caster = true;          // reaches into the sun's shadow map
};

// A run of opaque instances sharing material and mesh: one instanced draw call.
// Its shadow casters come first: the shadow map draws only `casters` of them.
struct MeshBatch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::uint32_t casters = 0;
};

struct Lighting {
    Vector3 direction{0.0f, -1.0f, 0.0f};  // where the sunlight travels (normalised by the renderer)
    Color color = Color::white;
    Color ambient = Color::gray;
};

// The sun's shadow map for one camera: `viewProj` takes world points to the
// map's clip space (an orthographic box along the light around the camera's
// near view); off when the scene casts no shadows.
struct ShadowSettings {
    bool enabled = false;
    Matrix4x4 viewProj = Matrix4x4::identity;
    float strength = 0.6f;  // share of the sunlight a full shadow takes away
};

// Distance fog towards `color` (the sky's horizon, or the camera's background).
struct FogSettings {
    bool enabled = false;
    float start = 30.0f;
    float end = 110.0f;
    Color color = Color::white;
};

enum class ClearMode { Sky, SolidColor, DepthOnly, Nothing };

// How one camera sees the scene.
struct PassSettings {
    Matrix4x4 view = Matrix4x4::identity;
    Matrix4x4 projection = Matrix4x4::identity;
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};  // normalised, lower-left origin
    ClearMode clear = ClearMode::Sky;
    Color background = Color::black;
    Color skyZenith{0.35f, 0.6f, 0.95f, 1.0f};
    Color skyHorizon{0.8f, 0.9f, 1.0f, 1.0f};
    Color skyGround{0.45f, 0.45f, 0.45f, 1.0f};
    Lighting light;
    Vector3 cameraPosition;
    ShadowSettings shadow;
    FogSettings fog;
};

struct ScenePass {
    PassSettings settings;
    std::vector<MeshDraw> opaque;
    std::vector<MeshBatch> batches;  // over `opaque`, made by Finish()
    std::vector<MeshDraw> transparent;
    GeometryBuffer world;  // drawn after the transparent meshes, in order
};

class DrawList {
public:
    void Clear();
    ScenePass& AddPass();
    // A mesh instance into the pass (after its settings are set): opaque or
    // transparent by its material and tint; `caster` when it reaches into the shadow map.
    static void AddMesh(ScenePass& pass, const Mesh& mesh, const Material& material, const Matrix4x4& model,
                        const Color& tint = Color::white, bool caster = true);
    // Sorts every pass and forms the opaque batches.
    void Finish();

    std::span<ScenePass> passes() { return {passes_.data(), livePasses_}; }
    std::span<const ScenePass> passes() const { return {passes_.data(), livePasses_}; }
    GeometryBuffer& ui() { return ui_; }
    const GeometryBuffer& ui() const { return ui_; }
    // Draw calls the GPU will issue (batches, transparent meshes, geometry commands).
    int DrawCallCount() const;

private:
    std::vector<ScenePass> passes_;
    size_t livePasses_ = 0;  // passes_ keeps its storage between frames
    GeometryBuffer ui_;
};

}  // namespace platform
