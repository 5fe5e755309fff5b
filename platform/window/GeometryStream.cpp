/*
 * Keeps two vertex arrays with the same layout: one receives a whole GeometryBuffer at a time, the
 * other a single quad whose corners change with each call while its indices stay fixed. Upload
 * binds the first array, Draw relies on that binding and DrawQuad restores it, so index ranges and
 * quads can alternate after one Upload.
 */
#include "platform/window/GeometryStream.h"

#include "platform/render/GeometryBuffer.h"
#include "platform/window/GL.h"

#include <cstddef>

namespace platform {
namespace {

// One vertex array over a vertex and an index buffer in the GeometryVertex layout.
void MakeArray(GLuint& vao, GLuint& vertices, GLuint& indices) {
    gl::GenVertexArrays(1, &vao);
    gl::BindVertexArray(vao);
    gl::GenBuffers(1, &vertices);
    gl::BindBuffer(GL_ARRAY_BUFFER, vertices);
    const GLsizei stride = sizeof(GeometryVertex);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GeometryVertex, position)));
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GeometryVertex, uv)));
    gl::EnableVertexAttribArray(8);
    // Normalised bytes, so 255 reaches the shader as 1.0.
    gl::VertexAttribPointer(8, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(GeometryVertex, color)));
    gl::GenBuffers(1, &indices);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    // The array records its index buffer, so it is released while that buffer is still bound.
    gl::BindVertexArray(0);
}

}  // namespace

GeometryStream::GeometryStream() {
    MakeArray(vao_, vertices_, indices_);
    MakeArray(quadVao_, quadVertices_, quadIndices_);
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    const std::uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
    gl::BindVertexArray(quadVao_);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
    gl::BindVertexArray(0);
}

GeometryStream::~GeometryStream() {
    const GLuint buffers[4] = {vertices_, indices_, quadVertices_, quadIndices_};
    gl::DeleteBuffers(4, buffers);
    const GLuint arrays[2] = {vao_, quadVao_};
    gl::DeleteVertexArrays(2, arrays);
}

void GeometryStream::Upload(const GeometryBuffer& buffer) {
    gl::BindVertexArray(vao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, vertices_);
    gl::BufferData(GL_ARRAY_BUFFER, GLsizeiptr(buffer.vertices().size() * sizeof(GeometryVertex)),
                   buffer.vertices().data(), GL_STREAM_DRAW);
    // No index buffer bind is needed, as binding vao_ brought its own along.
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(buffer.indices().size() * sizeof(std::uint32_t)),
                   buffer.indices().data(), GL_STREAM_DRAW);
}

void GeometryStream::Draw(std::uint32_t firstIndex, std::uint32_t indexCount) const {
    // The offset is in bytes: first index 6 starts at byte 24.
    gl::DrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(size_t(firstIndex) * sizeof(std::uint32_t)));
}

void GeometryStream::DrawQuad(const GeometryVertex (&corners)[4]) {
    gl::BindVertexArray(quadVao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, quadVertices_);
    gl::BufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STREAM_DRAW);
    gl::DrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    gl::BindVertexArray(vao_);
}

}  // namespace platform
