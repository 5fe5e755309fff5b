/*
 * Collects triangles and text blocks into shared arrays, with commands that each cover a run of
 * indices or one text. A triangle call first gets its command from CommandFor, then appends
 * vertices and indices, and raises indexCount by what it added; this order keeps firstIndex at the
 * run's start.
 */
#include "platform/render/GeometryBuffer.h"

namespace platform {

void GeometryBuffer::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    texts_.clear();
}

GeometryCommand& GeometryBuffer::CommandFor(const Texture* texture, const StencilState& stencil) {
    if (!commands_.empty()) {
        GeometryCommand& last = commands_.back();
        // A text command is never extended, so triangles added after a text stay after it in
        // drawing order.
        if (last.text < 0 && last.texture == texture && last.stencil == stencil) return last;
    }
    GeometryCommand c;
    c.texture = texture;
    c.stencil = stencil;
    c.firstIndex = std::uint32_t(indices_.size());
    commands_.push_back(c);
    return commands_.back();
}

std::uint32_t GeometryBuffer::AddVertex(const Vector3& p, const Vector2& uv, Color32 c) {
    vertices_.push_back({p, uv, c});
    return std::uint32_t(vertices_.size() - 1);
}

void GeometryBuffer::AddQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], const Color& color,
                             const Texture* texture, const StencilState& stencil) {
    GeometryCommand& cmd = CommandFor(texture, stencil);
    Color32 c(color);
    std::uint32_t first = AddVertex(corners[0], uvs[0], c);
    for (int i = 1; i < 4; ++i) AddVertex(corners[i], uvs[i], c);
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    cmd.indexCount += 6;
}

void GeometryBuffer::AddFan(const std::vector<Vector3>& points, const std::vector<Vector2>& uvs, const Color& color,
                            const Texture* texture, const StencilState& stencil) {
    if (points.size() < 3) return;
    GeometryCommand& cmd = CommandFor(texture, stencil);
    Color32 c(color);
    std::uint32_t first = std::uint32_t(vertices_.size());
    // uvs is read by the same index, so it must be at least as long as points.
    for (size_t i = 0; i < points.size(); ++i) AddVertex(points[i], uvs[i], c);
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) indices_.insert(indices_.end(), {first, first + i, first + i + 1});
    // Five points give three triangles, so nine indices.
    cmd.indexCount += std::uint32_t(points.size() - 2) * 3;
}

void GeometryBuffer::AddStrip(const std::vector<Vector3>& left, const std::vector<Vector3>& right,
                              const std::vector<Color>& colors, const Texture* texture) {
    // Fewer than two pairs form no quad, and a single pair would make last 0 and the division
    // below 0 / 0.
    if (left.size() < 2) return;
    GeometryCommand& cmd = CommandFor(texture, {});
    std::uint32_t first = std::uint32_t(vertices_.size());
    const float last = float(left.size() - 1);
    for (size_t i = 0; i < left.size(); ++i) {
        Color32 c(colors[i]);
        AddVertex(left[i], {float(i) / last, 0.0f}, c);
        AddVertex(right[i], {float(i) / last, 1.0f}, c);
    }
    for (std::uint32_t i = 0; i + 1 < left.size(); ++i) {
        // Each pair adds two vertices, left then right, so quad 1 starts at first + 2 and ends on
        // first + 4 and first + 5.
        std::uint32_t a = first + 2 * i;
        indices_.insert(indices_.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    cmd.indexCount += std::uint32_t(left.size() - 1) * 6;
}

void GeometryBuffer::AddText(TextDraw text, const StencilState& stencil) {
    GeometryCommand c;
    c.stencil = stencil;
    c.firstIndex = std::uint32_t(indices_.size());
    // Taken before the push, so it is the index this text is about to get.
    c.text = int(texts_.size());
    texts_.push_back(std::move(text));
    commands_.push_back(c);
}

}  // namespace platform
