#pragma once
// The sun's shadow map: a square depth texture drawn from the light with the
// pass's opaque mesh batches, then read by the lit shader through a
// comparison sampler (each tap filtered over 2 x 2 texels; the shader adds
// taps around it for soft edges). Outside the map everything is lit.
#include "platform/render/DrawList.h"
#include "platform/window/ShaderProgram.h"

#include <GL/glcorearb.h>

#include <cstdint>
#include <functional>

namespace platform {

class GpuMesh;

class ShadowMap {
public:
    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Draws the casters into the map (its size follows `size`). `meshFor`
    // gives each batch's uploaded mesh; the instances are in `instances`.
    // Leaves the default framebuffer bound; the caller restores its viewport.
    void Render(const ScenePass& pass, int size, GLuint instances, const std::function<const GpuMesh&(const Mesh&)>& meshFor);
    void Bind(int unit) const;
    int size() const { return size_; }  // texels on a side

private:
    void Allocate(int size);

    ShaderProgram depth_;
    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
    int size_ = 0;
};

}  // namespace platform
