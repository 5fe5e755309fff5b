#pragma once
// Collects the UI for drawing, in screen pixels: canvases in ascending
// sorting order (a nested canvas that overrides sorting is a layer of its
// own), each tree depth-first in sibling order. Images become quads, nine
// slices or their cut fill polygon; texts become text blocks. Canvas groups
// multiply their alpha into everything below; a mask writes its graphic into
// the stencil and its subtree is drawn where the stencil shows the mask (or,
// for graphics with another stencil comparison such as "not equal", where it
// does not: cut-out holes).
#include "platform/render/GeometryBuffer.h"
#include "platform/ui/ImageFill.h"

#include <cstddef>
#include <vector>

namespace platform {

class Canvas;
class Graphic;
class Image;
class RectTransform;
class Text;
class Transform;

class UiCollector {
public:
    void Collect(GeometryBuffer& out);

private:
    struct Layer {
        Canvas* canvas;
        int order;
        size_t sequence;
    };
    struct Place {
        Matrix4x4 toScreen;  // the element's local space to screen pixels (z flattened)
        Rect rect;           // in local units
        float alpha;         // canvas groups above, multiplied
    };

    void Walk(const Transform& t, const Canvas& layer, float alpha, int maskDepth);
    void AddGraphic(const Graphic& g, const Place& place, const StencilState& stencil);
    void AddImage(const Image& image, const Place& place, const Color& color, const StencilState& stencil);
    void AddSliced(const Image& image, const Place& place, const Color& color, const StencilState& stencil);
    void AddText(const Text& text, const Place& place, const Color& color, const StencilState& stencil);
    static float GroupAlphaAbove(const Transform& t);

    GeometryBuffer* out_ = nullptr;
    std::vector<Layer> layers_;
    ImageFill::Polygon polygon_;
    std::vector<Vector3> points_;
    std::vector<Vector2> uvs_;
};

}  // namespace platform
