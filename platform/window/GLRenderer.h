#pragma once
// Draws a frame's DrawList with OpenGL 3.3 core: per camera pass the sky,
// the opaque mesh batches (one instanced call per material and mesh), the
// transparent meshes back to front and the world-space sprites, particles,
// lines, trails and texts; then the UI in screen pixels with stencil masks.
// Lit meshes get the sun's soft shadows (when the pass asks for them and the
// device setting "render.shadows" allows them) and distance fog.
// Needs a current GL context whose functions gl::Load() resolved.
#include "platform/render/DrawList.h"
#include "platform/window/GeometryStream.h"
#include "platform/window/GpuMesh.h"
#include "platform/window/ShaderProgram.h"
#include "platform/window/ShadowMap.h"
#include "platform/window/TextureCache.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// A rectangle of the framebuffer in pixels, lower-left origin.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class GLRenderer {
public:
    explicit GLRenderer(std::string fontPath);
    ~GLRenderer();
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;

    // Clears the whole framebuffer to `border` (the letterbox bars), then draws
    // the list into `area`.
    void Render(const DrawList& list, const PixelRect& framebuffer, const PixelRect& area, const Color& border);

    int drawCalls() const { return drawCalls_; }
    // Shadows on weak devices cost more than they give; off draws no shadow map.
    bool shadows() const { return shadows_; }
    void SetShadows(bool on) { shadows_ = on; }

private:
    void DrawPass(const ScenePass& pass, const PixelRect& area);
    void DrawSky(const PassSettings& settings, const Matrix4x4& viewProj);
    void DrawShadowMap(const ScenePass& pass);
    void DrawOpaque(const ScenePass& pass, const Matrix4x4& viewProj);
    void DrawTransparent(const ScenePass& pass, const Matrix4x4& viewProj);
    void UseLit(const PassSettings& settings, const Matrix4x4& viewProj);
    void UploadInstances(const std::vector<MeshDraw>& draws);
    void BindMaterial(const Material& material);
    void DrawGeometry(const GeometryBuffer& buffer, const Matrix4x4& viewProj);
    void DrawText(const TextDraw& text);
    void ApplyStencil(const StencilState& stencil);
    const GpuMesh& MeshFor(const Mesh& mesh);
    const GpuTexture& TextureFor(const Texture* texture);

    ShaderProgram lit_;
    ShaderProgram sprite_;
    ShaderProgram sky_;
    ShadowMap shadow_;
    GeometryStream stream_;
    TextureCache textures_;
    std::unordered_map<std::uint64_t, std::unique_ptr<GpuMesh>> meshes_;  // by Mesh::id()
    GLuint instanceBuffer_ = 0;
    GLuint emptyVao_ = 0;
    std::vector<MeshInstance> instances_;
    int drawCalls_ = 0;
    bool shadows_ = true;
    bool shadowDrawn_ = false;  // this pass has a fresh shadow map
};

}  // namespace platform
