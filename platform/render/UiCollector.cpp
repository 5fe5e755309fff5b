/*
 * Turns the canvases into screen-space quads, fans and text in one geometry buffer. Collect
 * gathers the canvases that sort on their own, orders them and walks each one's tree, parents
 * before children, so later elements draw on top. The walk hands down two values, the group alpha
 * and the mask depth, and the Add methods turn each graphic into geometry with them. Masks work by
 * counting in the stencil buffer: a mask raises the count over its shape, its descendants test
 * against it, and a second draw lowers it again.
 */
#include "platform/render/UiCollector.h"

#include "platform/render/SpriteTextures.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Screen drawing ignores depth: everything sits in the z = 0 plane.
Matrix4x4 Flattened(Matrix4x4 m) {
    for (int col = 0; col < 4; ++col) m(2, col) = 0.0f;
    return m;
}

// Inside a mask, a material with no stencil test of its own is limited to pixels whose count
// equals the mask depth. A material that asks for another comparison keeps it.
StencilState GraphicStencil(const Graphic& g, int maskDepth) {
    auto comp = StencilCompare(g.materialForRendering().stencilComp);
    if (comp == StencilCompare::Always && maskDepth > 0) comp = StencilCompare::Equal;
    return {comp, maskDepth, StencilWrite::Keep, true};
}

// Fits the sprite's aspect inside the rectangle, centred.
Rect PreservedAspect(const Rect& r, const Sprite& sprite) {
    // An empty sprite or rectangle has no usable aspect, and returning early avoids dividing by
    // zero.
    if (sprite.size.x <= 0.0f || sprite.size.y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return r;
    float aspect = sprite.size.x / sprite.size.y;
    // The rectangle is wider than the sprite, so height decides: a square sprite in 200 x 100
    // becomes 100 x 100, moved 50 to the right.
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

}  // namespace

void UiCollector::Collect(GeometryBuffer& out) {
    out_ = &out;
    layers_.clear();
    const auto& canvases = Canvas::allCanvases();
    for (size_t i = 0; i < canvases.size(); ++i) {
        Canvas* c = canvases[i];
        // A nested canvas without its own sorting is not a layer; it is drawn during its parent's
        // walk.
        if (c->isRootCanvas() || c->overrideSorting) layers_.push_back({c, c->sortingOrder, i});
    }
    // std::sort may reorder equals, so the position in allCanvases settles ties and keeps the
    // order steady between frames.
    std::sort(layers_.begin(), layers_.end(), [](const Layer& a, const Layer& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    for (const Layer& layer : layers_) {
        const Transform& t = layer.canvas->transform();
        // A layer starts at mask depth 0, so masks above a separately sorted canvas do not clip
        // it, while group alpha from above still applies.
        Walk(t, *layer.canvas, GroupAlphaAbove(t), 0);
    }
    out_ = nullptr;
}

// Starts at the parent because Walk applies the canvas's own group. Parents at 0.5 and 0.8 give
// 0.4; a group that ignores its parents is counted and then ends the climb.
float UiCollector::GroupAlphaAbove(const Transform& t) {
    float alpha = 1.0f;
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        const RectTransform* rt = RectTransform::Find(p->gameObject());
        const CanvasGroup* group = rt ? rt->parts().group.get() : nullptr;
        if (!group) continue;
        alpha *= group->alpha;
        if (group->ignoreParentGroups) break;
    }
    return alpha;
}

void UiCollector::Walk(const Transform& t, const Canvas& layer, float alpha, int maskDepth) {
    if (!t.gameObject().activeInHierarchy()) return;
    const RectTransform* rt = RectTransform::Find(t.gameObject());
    const Graphic* graphic = nullptr;
    const Mask* mask = nullptr;
    if (rt) {
        const UiParts& parts = rt->parts();
        const Canvas* own = parts.canvas.get();
        // Without this return the canvas would be drawn twice, here and in its own layer.
        if (own && own != &layer && own->overrideSorting) return;  // drawn as a layer of its own
        if (const CanvasGroup* group = parts.group.get())
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        graphic = parts.graphic.get();
        mask = parts.mask.get();
    }
    Place place;
    if (graphic) {
        place = {Flattened(rt->localToWorldMatrix()), rt->rect(), alpha};
        // The mask draws only where the outer masks already let it show, so nested masks
        // intersect. showMaskGraphic decides whether its colour is visible; the stencil is written
        // either way.
        if (mask) {
            AddGraphic(*graphic, place,
                       {StencilCompare::Equal, maskDepth, StencilWrite::Increment, mask->showMaskGraphic});
        } else {
            AddGraphic(*graphic, place, GraphicStencil(*graphic, maskDepth));
        }
    }
    const bool masking = graphic && mask;
    for (const Transform* child : t.children()) Walk(*child, layer, alpha, masking ? maskDepth + 1 : maskDepth);
    // Has to come after the children and cover the same shape as the first draw: it takes the
    // count from maskDepth + 1 back to maskDepth, so following siblings are not clipped by this
    // mask.
    if (masking) AddGraphic(*graphic, place, {StencilCompare::Equal, maskDepth + 1, StencilWrite::Decrement, false});
}

void UiCollector::AddGraphic(const Graphic& g, const Place& place, const StencilState& stencil) {
    Color color = g.color * g.tint;
    if (const auto* image = dynamic_cast<const Image*>(&g)) {
        // Only images fold the group alpha into their colour. Text carries it separately, so its
        // request, and with it the rasterised texture, stays the same while a group fades.
        color.a *= place.alpha;
        AddImage(*image, place, color, stencil);
    } else if (const auto* text = dynamic_cast<const Text*>(&g)) {
        AddText(*text, place, color, stencil);
    }
}

void UiCollector::AddImage(const Image& image, const Place& place, const Color& color, const StencilState& stencil) {
    // A fully transparent image can be skipped unless it writes the stencil, since an invisible
    // mask must still shape its children.
    if (color.a <= 0.0f && stencil.write == StencilWrite::Keep) return;
    if (image.type == Image::Type::Sliced && image.sprite) {
        AddSliced(image, place, color, stencil);
        return;
    }
    Rect r = image.preserveAspect && image.sprite ? PreservedAspect(place.rect, *image.sprite) : place.rect;
    // The polygon is in fractions of the rectangle, so each point serves both as a position and as
    // a texture coordinate. Fewer than three points leave nothing to fill.
    int n = image.VisiblePolygon(polygon_);
    if (n < 3) return;
    points_.resize(size_t(n));
    uvs_.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        const Vector2& p = polygon_[size_t(i)];
        points_[size_t(i)] = place.toScreen.MultiplyPoint3x4({r.x + p.x * r.width, r.y + p.y * r.height, 0.0f});
        uvs_[size_t(i)] = p;
    }
    out_->AddFan(points_, uvs_, color, SpriteTextures::For(image.sprite).get(), stencil);
}

void UiCollector::AddSliced(const Image& image, const Place& place, const Color& color, const StencilState& stencil) {
    const Sprite& sprite = *image.sprite;
    const Rect& r = place.rect;
    // Borders in canvas units (100 sprite pixels per unit is one canvas unit per pixel).
    float unit = 100.0f / sprite.pixelsPerUnit;
    float left = sprite.border.x * unit, bottom = sprite.border.y * unit;
    float right = sprite.border.z * unit, top = sprite.border.w * unit;
    // Borders too big for the rectangle shrink in proportion: 30 + 30 in a width of 40 scale by
    // 2/3 to 20 each, leaving no middle. Otherwise they keep their size and only the middle
    // stretches.
    float shrinkX = left + right > r.width && left + right > 0.0f ? r.width / (left + right) : 1.0f;
    float shrinkY = bottom + top > r.height && bottom + top > 0.0f ? r.height / (bottom + top) : 1.0f;
    const float xs[4] = {r.x, r.x + left * shrinkX, r.xMax() - right * shrinkX, r.xMax()};
    const float ys[4] = {r.y, r.y + bottom * shrinkY, r.yMax() - top * shrinkY, r.yMax()};
    // Texture cuts use the unshrunk borders, so a squeezed corner still shows its whole artwork.
    const float us[4] = {0.0f, sprite.border.x / sprite.size.x, 1.0f - sprite.border.z / sprite.size.x, 1.0f};
    const float vs[4] = {0.0f, sprite.border.y / sprite.size.y, 1.0f - sprite.border.w / sprite.size.y, 1.0f};
    const Texture* texture = SpriteTextures::For(image.sprite).get();
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Skips cells with no area, such as the edge cells of a sprite that has no border on
            // that side.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            const Vector3 corners[4] = {
                place.toScreen.MultiplyPoint3x4({xs[i], ys[j], 0.0f}),
                place.toScreen.MultiplyPoint3x4({xs[i], ys[j + 1], 0.0f}),
                place.toScreen.MultiplyPoint3x4({xs[i + 1], ys[j + 1], 0.0f}),
                place.toScreen.MultiplyPoint3x4({xs[i + 1], ys[j], 0.0f}),
            };
            const Vector2 uvs[4] = {{us[i], vs[j]}, {us[i], vs[j + 1]}, {us[i + 1], vs[j + 1]}, {us[i + 1], vs[j]}};
            out_->AddQuad(corners, uvs, color, texture, stencil);
        }
    }
}

void UiCollector::AddText(const Text& text, const Place& place, const Color& color, const StencilState& stencil) {
    if (text.text.empty()) return;
    // Screen pixels per local unit: the text is rasterised at its on-screen size.
    const Matrix4x4& m = place.toScreen;
    float scale = Vector2(m.m[0], m.m[1]).magnitude();
    // Nothing would be visible, and the division for unitsPerPixel below needs a positive scale.
    if (scale <= 0.0f) return;
    TextDraw d;
    d.request.text = text.text;
    // At scale 1.5 a size of 20 is rasterised at 30 pixels and a wrap width of 200 becomes 300;
    // unitsPerPixel then brings the result back to local units. The minimum of 1 keeps tiny text
    // from asking for size 0.
    d.request.fontSize = std::max(1, int(std::lround(float(text.fontSize) * scale)));
    d.request.fontStyle = text.fontStyle;
    d.request.color = color;
    d.request.richText = text.supportRichText;
    d.request.wrapWidth = place.rect.width * scale;
    d.request.alignment = text.alignment;
    d.request.lineSpacing = text.lineSpacing;
    d.anchor = text.alignment;
    d.transform = m;
    d.rect = place.rect;
    d.unitsPerPixel = 1.0f / scale;
    d.alpha = place.alpha;
    out_->AddText(std::move(d), stencil);
}

}  // namespace platform
