/*
 * Turns a DrawList into OpenGL calls in a fixed order: clear the framebuffer, run each scene pass,
 * then draw the UI over the result. A pass uploads its opaque instances first, because the shadow
 * map and the opaque batches both read them from one shared instance buffer, which the transparent
 * meshes later overwrite. GL state carries over from step to step, so each step sets the depth,
 * cull and blend state it relies on. Depth writes are switched back on after blended drawing,
 * since glClear leaves a masked depth buffer untouched.
 */
#include "platform/window/GLRenderer.h"

#include "platform/core/Settings.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "platform/window/GL.h"
#include "platform/window/Shaders.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

GLenum StencilFunction(StencilCompare c) {
    switch (c) {
        case StencilCompare::Never: return GL_NEVER;
        case StencilCompare::Less: return GL_LESS;
        case StencilCompare::Equal: return GL_EQUAL;
        case StencilCompare::LessEqual: return GL_LEQUAL;
        case StencilCompare::Greater: return GL_GREATER;
        case StencilCompare::NotEqual: return GL_NOTEQUAL;
        case StencilCompare::GreaterEqual: return GL_GEQUAL;
        // Disabled gets here when a command writes the stencil without comparing, so it has to
        // pass like Always.
        case StencilCompare::Disabled:
        case StencilCompare::Always: return GL_ALWAYS;
    }
    return GL_ALWAYS;
}

// Maps a viewport given in fractions of the area to framebuffer pixels. Adding 0.5 before the cast
// rounds to the nearest pixel for values from zero up: 0.3 of 1005 is 301.5, which becomes 302.
PixelRect Inside(const PixelRect& area, const Rect& normalised) {
    return {area.x + int(normalised.x * float(area.width) + 0.5f), area.y + int(normalised.y * float(area.height) + 0.5f),
            int(normalised.width * float(area.width) + 0.5f), int(normalised.height * float(area.height) + 0.5f)};
}

// glClear ignores the viewport but obeys the scissor, so setting both keeps a pass's clear inside
// its own rectangle.
void SetViewport(const PixelRect& r) {
    gl::Viewport(r.x, r.y, r.width, r.height);
    gl::Scissor(r.x, r.y, r.width, r.height);
}

void SetAlphaBlending(bool on) {
    if (on) {
        gl::Enable(GL_BLEND);
        // Colour is weighted by source alpha, but alpha itself uses a factor of one so that
        // coverage builds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
        gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        gl::Disable(GL_BLEND);
    }
}

// Material textures use unit 0, so a separate unit keeps the shadow map bound while materials
// change.
constexpr int kShadowUnit = 1;

}  // namespace

GLRenderer::GLRenderer(std::string fontPath)
    : lit_("lit", shaders::kLitVertex, shaders::kLitFragment),
      sprite_("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment),
      sky_("sky", shaders::kSkyVertex, shaders::kSkyFragment),
      textures_(std::move(fontPath)) {
    gl::GenBuffers(1, &instanceBuffer_);
    // The core profile requires a bound vertex array even for a draw that supplies no attributes,
    // as DrawSky does.
    gl::GenVertexArrays(1, &emptyVao_);
    shadows_ = Settings::Get<bool>("render.shadows", true);
    // Sampler units stay the same for the renderer's lifetime, so they are set once. Uniforms go
    // to the program in use, hence Use before Set.
    lit_.Use();
    lit_.Set("uTexture", 0);
    lit_.Set("uShadowMap", kShadowUnit);
    sprite_.Use();
    sprite_.Set("uTexture", 0);
}

GLRenderer::~GLRenderer() {
    gl::DeleteBuffers(1, &instanceBuffer_);
    gl::DeleteVertexArrays(1, &emptyVao_);
}

void GLRenderer::Render(const DrawList& list, const PixelRect& framebuffer, const PixelRect& area,
                        const Color& border) {
    drawCalls_ = 0;
    // The scissor test and the write masks also limit glClear. State left by the previous frame is
    // reset here so that the clear reaches the whole framebuffer, bars included.
    gl::Disable(GL_SCISSOR_TEST);
    gl::Viewport(framebuffer.x, framebuffer.y, framebuffer.width, framebuffer.height);
    gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl::DepthMask(GL_TRUE);
    gl::StencilMask(0xff);
    gl::ClearColor(border.r, border.g, border.b, 1.0f);
    gl::ClearStencil(0);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    gl::Enable(GL_SCISSOR_TEST);
    for (const ScenePass& pass : list.passes()) DrawPass(pass, area);

    SetViewport(area);
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_CULL_FACE);
    // World geometry can leave stencil values behind, so the UI's masks start again from zero.
    gl::Clear(GL_STENCIL_BUFFER_BIT);
    SetAlphaBlending(true);
    // One unit is one pixel, with the origin at the area's lower-left corner.
    Matrix4x4 screen = Matrix4x4::Ortho(0.0f, float(area.width), 0.0f, float(area.height), -1.0f, 1.0f);
    DrawGeometry(list.ui(), screen);
    ApplyStencil({});
    textures_.EndFrame();
}

void GLRenderer::DrawPass(const ScenePass& pass, const PixelRect& area) {
    const PassSettings& s = pass.settings;
    if (!pass.opaque.empty()) UploadInstances(pass.opaque);
    DrawShadowMap(pass);
    SetViewport(Inside(area, s.viewport));
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_STENCIL_TEST);
    if (s.clear == ClearMode::SolidColor) {
        gl::ClearColor(s.background.r, s.background.g, s.background.b, 1.0f);
        gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (s.clear != ClearMode::Nothing) {
        gl::Clear(GL_DEPTH_BUFFER_BIT);
    }
    Matrix4x4 viewProj = s.projection * s.view;
    DrawOpaque(pass, viewProj);
    // Coming after the opaque meshes, the sky is depth-tested against them; coming before the
    // transparent ones, it is there for them to blend over.
    if (s.clear == ClearMode::Sky) DrawSky(s, viewProj);
    DrawTransparent(pass, viewProj);
    gl::Enable(GL_DEPTH_TEST);
    // World geometry is tested against the meshes' depth but writes none, so overlapping sprites
    // blend instead of cutting each other out.
    gl::DepthMask(GL_FALSE);
    gl::Disable(GL_CULL_FACE);
    SetAlphaBlending(true);
    DrawGeometry(pass.world, viewProj);
    gl::DepthMask(GL_TRUE);
}

void GLRenderer::DrawSky(const PassSettings& settings, const Matrix4x4& viewProj) {
    gl::Enable(GL_DEPTH_TEST);
    // Less-or-equal also accepts a fragment exactly at the cleared far depth of 1.0, which a plain
    // less would reject.
    gl::DepthFunc(GL_LEQUAL);
    gl::DepthMask(GL_FALSE);
    gl::Disable(GL_CULL_FACE);
    SetAlphaBlending(false);
    sky_.Use();
    sky_.SetMatrix("uInverseViewProj", viewProj.inverse().m);
    sky_.Set("uZenith", settings.skyZenith.r, settings.skyZenith.g, settings.skyZenith.b, 1.0f);
    sky_.Set("uHorizon", settings.skyHorizon.r, settings.skyHorizon.g, settings.skyHorizon.b, 1.0f);
    sky_.Set("uGround", settings.skyGround.r, settings.skyGround.g, settings.skyGround.b, 1.0f);
    gl::BindVertexArray(emptyVao_);
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

void GLRenderer::DrawShadowMap(const ScenePass& pass) {
    // Set anew for each pass, because UseLit reads it: a stale true would light this pass with the
    // previous pass's shadow map.
    shadowDrawn_ = shadows_ && pass.settings.shadow.enabled && !pass.opaque.empty();
    if (!shadowDrawn_) return;
    shadow_.Render(pass, RenderSettings::shadowMapSize, instanceBuffer_,
                   [this](const Mesh& mesh) -> const GpuMesh& { return MeshFor(mesh); });
    drawCalls_ += int(pass.batches.size());
}

void GLRenderer::UseLit(const PassSettings& settings, const Matrix4x4& viewProj) {
    lit_.Use();
    lit_.SetMatrix("uViewProj", viewProj.m);
    lit_.Set("uShadows", shadowDrawn_ ? 1 : 0);
    if (shadowDrawn_) {
        lit_.SetMatrix("uShadowViewProj", settings.shadow.viewProj.m);
        lit_.Set("uShadowStrength", settings.shadow.strength);
        // The width of one shadow map texel in texture coordinates, for example 1/2048 for a size
        // of 2048.
        lit_.Set("uShadowTexel", 1.0f / float(shadow_.size()));
        shadow_.Bind(kShadowUnit);
    }
    const FogSettings& fog = settings.fog;
    // Sends the reciprocal of the fog range, so a start of 20 and an end of 70 give 0.02. The
    // floor of 0.001 prevents a division by zero when both are equal and a negative scale when the
    // end lies before the start.
    lit_.Set("uFog", fog.start, 1.0f / std::max(fog.end - fog.start, 1e-3f), fog.enabled ? 1.0f : 0.0f, 0.0f);
    lit_.Set("uFogColor", fog.color.r, fog.color.g, fog.color.b);
    lit_.Set("uCameraPosition", settings.cameraPosition.x, settings.cameraPosition.y, settings.cameraPosition.z);
    Vector3 light = settings.light.direction.normalized();
    lit_.Set("uLightDirection", light.x, light.y, light.z);
    const Color& sun = settings.light.color;
    const Color& ambient = settings.light.ambient;
    lit_.Set("uLightColor", sun.r, sun.g, sun.b);
    lit_.Set("uAmbient", ambient.r, ambient.g, ambient.b);
}

// Replaces the whole instance buffer, keeping the order of the draws, so a draw's index in the
// list is also its index in the buffer. Batches and the transparent loop address their instances
// that way.
void GLRenderer::UploadInstances(const std::vector<MeshDraw>& draws) {
    instances_.resize(draws.size());
    for (size_t i = 0; i < draws.size(); ++i) {
        std::memcpy(instances_[i].model, draws[i].model.m, sizeof(instances_[i].model));
        const Color& c = draws[i].color;
        instances_[i].color[0] = c.r;
        instances_[i].color[1] = c.g;
        instances_[i].color[2] = c.b;
        instances_[i].color[3] = c.a;
    }
    gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    gl::BufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances_.size() * sizeof(MeshInstance)), instances_.data(),
                   GL_STREAM_DRAW);
}

void GLRenderer::BindMaterial(const Material& material) {
    lit_.Set("uColor", material.color.r, material.color.g, material.color.b, material.color.a);
    lit_.Set("uTexOffset", material.mainTextureOffset.x, material.mainTextureOffset.y);
    lit_.Set("uTexScale", material.mainTextureScale.x, material.mainTextureScale.y);
    lit_.Set("uUnlit", material.unlit ? 1 : 0);
    lit_.Set("uTextured", material.mainTexture ? 1 : 0);
    if (material.mainTexture) TextureFor(material.mainTexture.get()).Bind(0, GpuTexture::Wrap::Repeat);
}

void GLRenderer::DrawOpaque(const ScenePass& pass, const Matrix4x4& viewProj) {
    if (pass.opaque.empty()) return;
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    gl::Enable(GL_CULL_FACE);
    gl::CullFace(GL_BACK);
    gl::FrontFace(GL_CW);  // clockwise fronts in the left-handed world stay clockwise on screen
    SetAlphaBlending(false);
    UseLit(pass.settings, viewProj);
    for (const MeshBatch& batch : pass.batches) {
        BindMaterial(*batch.material);
        MeshFor(*batch.mesh).DrawInstanced(instanceBuffer_, batch.first, batch.count);
        ++drawCalls_;
    }
}

void GLRenderer::DrawTransparent(const ScenePass& pass, const Matrix4x4& viewProj) {
    if (pass.transparent.empty()) return;
    gl::Enable(GL_DEPTH_TEST);
    // Without depth writes, a transparent surface can't hide another one that is drawn later.
    gl::DepthMask(GL_FALSE);
    gl::Enable(GL_CULL_FACE);
    gl::FrontFace(GL_CW);
    SetAlphaBlending(true);
    UseLit(pass.settings, viewProj);
    // Overwrites the opaque instances, which the shadow map and DrawOpaque have finished with by
    // now.
    UploadInstances(pass.transparent);
    for (size_t i = 0; i < pass.transparent.size(); ++i) {
        const MeshDraw& d = pass.transparent[i];
        BindMaterial(*d.material);
        // One call per mesh keeps the list's order, which blending depends on; grouping by
        // material would break it.
        MeshFor(*d.mesh).DrawInstanced(instanceBuffer_, i, 1);
        ++drawCalls_;
    }
    gl::DepthMask(GL_TRUE);
}

void GLRenderer::DrawGeometry(const GeometryBuffer& buffer, const Matrix4x4& viewProj) {
    if (buffer.empty()) return;
    sprite_.Use();
    sprite_.SetMatrix("uViewProj", viewProj.m);
    stream_.Upload(buffer);
    for (const GeometryCommand& cmd : buffer.commands()) {
        ApplyStencil(cmd.stencil);
        // Zero is a valid text index, so only a negative value marks a command that draws an index
        // range.
        if (cmd.text >= 0) {
            DrawText(buffer.texts()[size_t(cmd.text)]);
        } else {
            TextureFor(cmd.texture).Bind(0, GpuTexture::Wrap::Clamp);
            stream_.Draw(cmd.firstIndex, cmd.indexCount);
        }
        ++drawCalls_;
    }
}

void GLRenderer::DrawText(const TextDraw& text) {
    if (text.request.text.empty()) return;
    const GpuTexture& texture = textures_.GetText(text.request);
    float w = float(texture.width()) * text.unitsPerPixel;
    float h = float(texture.height()) * text.unitsPerPixel;
    // The anchor fraction shares out the space left over: a text 120 wide in a rectangle of 200 at
    // fraction 0.5 moves right by 40. A text 240 wide gives -20 and overhangs both sides equally.
    float x = text.rect.x + (text.rect.width - w) * AnchorFractionX(text.anchor);
    float y = text.rect.y + (text.rect.height - h) * AnchorFractionFromBottom(text.anchor);
    Color32 tint(Color(1.0f, 1.0f, 1.0f, text.alpha));
    const Matrix4x4& m = text.transform;
    GeometryVertex corners[4] = {
        {m.MultiplyPoint3x4({x, y, 0.0f}), {0.0f, 0.0f}, tint},
        {m.MultiplyPoint3x4({x, y + h, 0.0f}), {0.0f, 1.0f}, tint},
        {m.MultiplyPoint3x4({x + w, y + h, 0.0f}), {1.0f, 1.0f}, tint},
        {m.MultiplyPoint3x4({x + w, y, 0.0f}), {1.0f, 0.0f}, tint},
    };
    texture.Bind(0, GpuTexture::Wrap::Clamp);
    stream_.DrawQuad(corners);
}

void GLRenderer::ApplyStencil(const StencilState& stencil) {
    gl::ColorMask(stencil.colorWrite, stencil.colorWrite, stencil.colorWrite, stencil.colorWrite);
    // Both modes let everything pass, but a command that writes still needs the test enabled,
    // because GL updates the stencil only while it is on.
    bool testing = stencil.compare != StencilCompare::Always && stencil.compare != StencilCompare::Disabled;
    if (!testing && stencil.write == StencilWrite::Keep) {
        gl::Disable(GL_STENCIL_TEST);
        return;
    }
    gl::Enable(GL_STENCIL_TEST);
    gl::StencilFunc(StencilFunction(stencil.compare), stencil.reference, 0xff);
    GLenum pass = stencil.write == StencilWrite::Increment   ? GL_INCR
                  : stencil.write == StencilWrite::Decrement ? GL_DECR
                                                             : GL_KEEP;
    // Only fragments that pass both the stencil and the depth test change the value. GL_INCR and
    // GL_DECR stop at the maximum and at zero instead of wrapping.
    gl::StencilOp(GL_KEEP, GL_KEEP, pass);
}

// Uploads a mesh the first time its id is seen and reuses that copy afterwards, so data changed
// under the same id is not uploaded again.
const GpuMesh& GLRenderer::MeshFor(const Mesh& mesh) {
    auto& slot = meshes_[mesh.id()];
    if (!slot) slot = std::make_unique<GpuMesh>(mesh);
    return *slot;
}

// Null falls back to the white texture, so untextured geometry takes the same path as textured.
const GpuTexture& GLRenderer::TextureFor(const Texture* texture) {
    return textures_.Get(texture ? *texture : *Texture::White());
}

}  // namespace platform
