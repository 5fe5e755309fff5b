#pragma once
// The vertex array that CPU-built geometry streams through: each frame a
// GeometryBuffer's vertices and indices are uploaded here and drawn command
// by command.
#include <GL/glcorearb.h>

#include <cstdint>

namespace platform {

class GeometryBuffer;
struct GeometryVertex;

class GeometryStream {
public:
    GeometryStream();
    ~GeometryStream();
    GeometryStream(const GeometryStream&) = delete;
    GeometryStream& operator=(const GeometryStream&) = delete;

    // Uploads all of the buffer's triangles and leaves the vertex array bound.
    void Upload(const GeometryBuffer& buffer);
    // Draws a range of the uploaded indices (the vertex array must be bound).
    void Draw(std::uint32_t firstIndex, std::uint32_t indexCount) const;
    // Uploads and draws one quad, corners in the order bottom-left, top-left,
    // top-right, bottom-right (text blocks); rebinds the stream afterwards.
    void DrawQuad(const GeometryVertex (&corners)[4]);

private:
    GLuint vao_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    GLuint quadVao_ = 0;
    GLuint quadVertices_ = 0;
    GLuint quadIndices_ = 0;
};

}  // namespace platform
