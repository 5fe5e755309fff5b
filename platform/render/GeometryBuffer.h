#pragma once
// Triangles built on the CPU for one frame (sprites, particles, lines,
// trails, UI quads, text), as a list of draw commands in painter's order.
// Consecutive triangles with the same texture and stencil state share one
// command, so the window issues one draw call per run.
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/TextRequest.h"

#include <cstdint>
#include <vector>

namespace platform {

class Texture;

// Comparison values as materials store them ("_StencilComp": 3 equal, 6 not equal, 8 always).
enum class StencilCompare { Disabled = 0, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };

enum class StencilWrite : std::uint8_t { Keep, Increment, Decrement };

struct StencilState {
    StencilCompare compare = StencilCompare::Always;
    int reference = 0;
    StencilWrite write = StencilWrite::Keep;
    bool colorWrite = true;
    bool operator==(const StencilState&) const = default;
};

struct GeometryVertex {
    Vector3 position;
    Vector2 uv;
    Color32 color;
};

// A text block: rasterised by the window, then drawn as one quad placed in
// `rect` (local units, before `transform`) by `anchor`; the request's own
// alignment lines the lines up inside the block.
struct TextDraw {
    TextRequest request;
    TextAnchor anchor = TextAnchor::UpperLeft;
    Matrix4x4 transform = Matrix4x4::identity;
    Rect rect;
    float unitsPerPixel = 1.0f;  // local units covered by one rasterised pixel
    float alpha = 1.0f;
};

struct GeometryCommand {
    const Texture* texture = nullptr;  // null: plain white
    StencilState stencil;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    int text = -1;  // index into texts() for a text block (no triangles of its own)
};

class GeometryBuffer {
public:
    void Clear();

    // A quad from four corners in order bottom-left, top-left, top-right,
    // bottom-right with the matching texture coordinates.
    void AddQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], const Color& color, const Texture* texture,
                 const StencilState& stencil = {});
    // A fan of triangles around vertex 0 (convex polygons: cut fills).
    void AddFan(const std::vector<Vector3>& points, const std::vector<Vector2>& uvs, const Color& color,
                const Texture* texture, const StencilState& stencil = {});
    // A strip of quads between pairs (left[i], right[i]), with per-pair colours
    // (lines and trails).
    void AddStrip(const std::vector<Vector3>& left, const std::vector<Vector3>& right, const std::vector<Color>& colors,
                  const Texture* texture);
    void AddText(TextDraw text, const StencilState& stencil = {});

    const std::vector<GeometryVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<GeometryCommand>& commands() const { return commands_; }
    const std::vector<TextDraw>& texts() const { return texts_; }
    bool empty() const { return commands_.empty(); }

private:
    // The command the next triangles go to (a new one unless the last matches).
    GeometryCommand& CommandFor(const Texture* texture, const StencilState& stencil);
    std::uint32_t AddVertex(const Vector3& p, const Vector2& uv, Color32 c);

    std::vector<GeometryVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<GeometryCommand> commands_;
    std::vector<TextDraw> texts_;
};

}  // namespace platform
