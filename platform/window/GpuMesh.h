#pragma once
// A mesh uploaded once: interleaved position/normal/uv/colour (white where
// the mesh has no vertex colours) and the indices in a
// vertex array. Instanced draws read the model matrix and colour of each
// instance from a buffer the renderer fills per frame (attributes 3..7).
#include <GL/glcorearb.h>

#include <cstddef>

namespace platform {

class Mesh;

// One instance as the lit shader reads it.
struct MeshInstance {
    float model[16];
    float color[4];
};

class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Draws `count` instances read from `instances`, starting at instance `first`.
    void DrawInstanced(GLuint instances, size_t first, size_t count) const;

private:
    GLuint vao_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace platform
