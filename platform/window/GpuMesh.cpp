/*
 * Copies a mesh into static buffers as one interleaved vertex stream and draws any number of
 * instances of it in one call. Locations 0, 1, 2 and 8 are set up once at construction. Locations
 * 3 to 7 hold per-instance data from a buffer the caller owns, so they are only enabled there and
 * get their pointers in DrawInstanced.
 */
#include "platform/window/GpuMesh.h"

#include "platform/render/Mesh.h"
#include "platform/window/GL.h"

#include <vector>

namespace platform {
namespace {
constexpr GLuint kModelAttribute = 3;  // 3, 4, 5, 6: the matrix columns
constexpr GLuint kColorAttribute = 7;
constexpr GLuint kVertexColorAttribute = 8;
// 3 + 3 + 2 + 4 floats; the attribute offsets in the constructor follow this order.
constexpr int kFloatsPerVertex = 12;  // position, normal, uv, colour
}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) : indexCount_(GLsizei(mesh.triangles.size())) {
    std::vector<float> interleaved;
    interleaved.reserve(mesh.vertices.size() * kFloatsPerVertex);
    // Colours count only when there is one per vertex; otherwise the whole mesh is white.
    const bool colored = mesh.colors.size() == mesh.vertices.size();
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3& p = mesh.vertices[i];
        // Normals and uv are indexed by vertex number, so both need an entry for each vertex.
        const Vector3& n = mesh.normals[i];
        const Vector2& uv = mesh.uv[i];
        Color c = colored ? Color(mesh.colors[i]) : Color::white;
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
    gl::GenVertexArrays(1, &vao_);
    gl::BindVertexArray(vao_);
    gl::GenBuffers(1, &vertices_);
    gl::BindBuffer(GL_ARRAY_BUFFER, vertices_);
    gl::BufferData(GL_ARRAY_BUFFER, GLsizeiptr(interleaved.size() * sizeof(float)), interleaved.data(), GL_STATIC_DRAW);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    gl::EnableVertexAttribArray(kVertexColorAttribute);
    gl::VertexAttribPointer(kVertexColorAttribute, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
    gl::GenBuffers(1, &indices_);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.triangles.size() * sizeof(std::uint32_t)),
                   mesh.triangles.data(), GL_STATIC_DRAW);
    for (GLuint a = kModelAttribute; a <= kColorAttribute; ++a) {
        gl::EnableVertexAttribArray(a);
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        gl::VertexAttribDivisor(a, 1);
    }
    gl::BindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    gl::DeleteBuffers(1, &vertices_);
    gl::DeleteBuffers(1, &indices_);
    gl::DeleteVertexArrays(1, &vao_);
}

void GpuMesh::DrawInstanced(GLuint instances, size_t first, size_t count) const {
    gl::BindVertexArray(vao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, instances);
    // OpenGL 3.3 has no base-instance argument for draws, so the start is chosen by shifting the
    // attribute pointers by whole instances.
    const size_t base = first * sizeof(MeshInstance);
    // A matrix attribute fills four consecutive locations, one per column: column 2 goes to
    // location 5, 32 bytes into the instance.
    for (GLuint column = 0; column < 4; ++column) {
        gl::VertexAttribPointer(kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                                reinterpret_cast<void*>(base + column * 4 * sizeof(float)));
    }
    gl::VertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                            reinterpret_cast<void*>(base + offsetof(MeshInstance, color)));
    gl::DrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, GLsizei(count));
}

}  // namespace platform
