/*
 * Supplies the texture for a sprite, making it on first request and keeping it in one process-wide
 * map. Pictures are loaded from their PNG, while other shapes are painted pixel by pixel with the
 * edge coverage as alpha. The map holds sprites weakly, so it does not keep them alive, but it
 * does own the textures until Prune drops the entries of dead sprites.
 */
#include "platform/render/SpriteTextures.h"

#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/render/Texture.h"
#include "platform/scene/DataError.h"
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace platform {
namespace {

constexpr int kMaxShapeSize = 256;

using Cache = std::map<std::weak_ptr<Sprite>, std::shared_ptr<Texture>, std::owner_less<std::weak_ptr<Sprite>>>;

// Keys compare by ownership, not address, so an expired key keeps its place in the map and a new
// sprite at a reused address cannot match it.
Cache& Textures() {
    static Cache cache;
    return cache;
}

// Coverage of a pixel by the shape, 0..1, for a w x h picture; `radius` is
// the corner radius (a circle is an ellipse filling the picture).
float Coverage(Sprite::Shape shape, float x, float y, float w, float h, float radius) {
    if (shape == Sprite::Shape::Circle) {
        float dx = (x - w * 0.5f) / (w * 0.5f), dy = (y - h * 0.5f) / (h * 0.5f);
        float distance = (1.0f - std::sqrt(dx * dx + dy * dy)) * std::min(w, h) * 0.5f;
        // The half-pixel shift makes a pixel centred on the edge half covered, which smooths the
        // outline.
        return Mathf::Clamp01(distance + 0.5f);
    }
    // Distance inside a rounded rectangle (radius 0: a plain rectangle).
    float qx = std::max(std::abs(x - w * 0.5f) - (w * 0.5f - radius), 0.0f);
    float qy = std::max(std::abs(y - h * 0.5f) - (h * 0.5f - radius), 0.0f);
    float outside = std::sqrt(qx * qx + qy * qy) - radius;
    return Mathf::Clamp01(0.5f - outside);
}

std::shared_ptr<Texture> MakeShape(const Sprite& sprite) {
    // A plain rectangle has no edge to smooth, so a solid texture stretched over the quad is
    // enough.
    if (sprite.shape == Sprite::Shape::Rectangle) return Texture::Solid(sprite.color);
    int w = std::clamp(int(std::lround(sprite.size.x)), 1, kMaxShapeSize);
    int h = std::clamp(int(std::lround(sprite.size.y)), 1, kMaxShapeSize);
    // Brings borders into texture pixels when the size is capped: width 512 becomes 256, so a
    // border of 40 becomes 20.
    float scale = float(w) / std::max(sprite.size.x, 1.0f);
    float border = std::max({sprite.border.x, sprite.border.y, sprite.border.z, sprite.border.w}) * scale;
    // Without a border the radius is a quarter of the shorter side, and it never exceeds half of
    // it: a 64 x 32 shape gets 8 by default, and a border of 20 is cut to 16.
    float radius = std::min(border > 0.0f ? border : 0.25f * float(std::min(w, h)), 0.5f * float(std::min(w, h)));
    Color32 c(sprite.color);
    std::vector<std::uint8_t> rgba(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float a = Coverage(sprite.shape, float(x) + 0.5f, float(y) + 0.5f, float(w), float(h), radius);
            std::uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = std::uint8_t(std::lround(a * float(c.a)));
        }
    }
    return std::make_shared<Texture>(sprite.name, w, h, std::move(rgba));
}

}  // namespace

std::shared_ptr<Texture> SpriteTextures::Make(const Sprite& sprite) {
    if (sprite.shape != Sprite::Shape::Picture) return MakeShape(sprite);
    return Texture::LoadPng(sprite.file, sprite.name);
}

const std::shared_ptr<Texture>& SpriteTextures::For(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) return Texture::White();
    // The returned reference points into the map: adding other sprites leaves it valid, but Prune
    // ends it once this sprite has expired.
    auto& slot = Textures()[sprite];
    if (!slot) {
        try {
            slot = Make(*sprite);
        } catch (const DataError& e) {
            Log::Error(e.what());
            // Storing the fallback fills the slot, so later calls do not read the file or log
            // again.
            slot = Texture::Solid(sprite->color);
        }
    }
    return slot;
}

void SpriteTextures::Prune() {
    std::erase_if(Textures(), [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace platform
