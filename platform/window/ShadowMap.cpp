/*
 * Draws the scene's shadow casters into a depth texture as seen from the sun and offers that
 * texture to the lit shader. The constructor only creates the GL names; storage comes with the
 * first Render and again when the requested size changes. Render therefore has to run before the
 * texture is bound for sampling.
 */
#include "platform/window/ShadowMap.h"

#include "platform/window/GL.h"
#include "platform/window/GpuMesh.h"
#include "platform/window/Shaders.h"

namespace platform {

ShadowMap::ShadowMap() : depth_("shadow depth", shaders::kDepthVertex, shaders::kDepthFragment) {
    gl::GenFramebuffers(1, &framebuffer_);
    gl::GenTextures(1, &texture_);
}

ShadowMap::~ShadowMap() {
    gl::DeleteTextures(1, &texture_);
    gl::DeleteFramebuffers(1, &framebuffer_);
}

void ShadowMap::Allocate(int size) {
    size_ = size;
    gl::BindTexture(GL_TEXTURE_2D, texture_);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    // Lookups off the edge read depth 1, which passes the LEQUAL comparison for references up to 1
    // and so counts as lit.
    const float farthest[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    gl::TexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, farthest);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // The framebuffer has no colour attachment, and in GL 3.3 a draw or read buffer that names an
    // empty one makes it incomplete.
    gl::DrawBuffer(GL_NONE);
    gl::ReadBuffer(GL_NONE);
}

void ShadowMap::Render(const ScenePass& pass, int size, GLuint instances,
                       const std::function<const GpuMesh&(const Mesh&)>& meshFor) {
    if (size != size_) Allocate(size);
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl::Viewport(0, 0, size, size);
    // The clear obeys both the scissor box and the depth mask, so they are set first; otherwise
    // old depths could survive.
    gl::Scissor(0, 0, size, size);
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_DEPTH_BUFFER_BIT);
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    // Only the faces turned away from the sun cast: closed props still shadow
    // all they cover, lit faces never shadow themselves, and the flat ground
    // and track (one-sided, facing up) add no work to the map.
    gl::Enable(GL_CULL_FACE);
    gl::FrontFace(GL_CW);
    gl::CullFace(GL_FRONT);
    gl::Enable(GL_POLYGON_OFFSET_FILL);
    gl::PolygonOffset(1.0f, 2.0f);
    depth_.Use();
    depth_.SetMatrix("uViewProj", pass.settings.shadow.viewProj.m);
    // A batch's casters must lie at the front of its instances: with first 10 and casters 3,
    // instances 10, 11 and 12 are drawn.
    for (const MeshBatch& batch : pass.batches)
        if (batch.casters > 0) meshFor(*batch.mesh).DrawInstanced(instances, batch.first, batch.casters);
    // Offset and cull side are put back, while depth test, scissor box and winding stay as set
    // here for whatever draws next.
    gl::Disable(GL_POLYGON_OFFSET_FILL);
    gl::CullFace(GL_BACK);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::Bind(int unit) const {
    gl::ActiveTexture(GLenum(GL_TEXTURE0 + unit));
    gl::BindTexture(GL_TEXTURE_2D, texture_);
    // Unit 0 becomes active again, so a later bind that names no unit does not replace the shadow
    // map.
    gl::ActiveTexture(GL_TEXTURE0);
}

}  // namespace platform
