/*
 * Creates the CPU pixel data that the other render code samples or uploads, always as four bytes
 * per pixel. Pictures are decoded with stb_image, and the solid and dot textures are computed.
 * White and SoftDot are built on first use and then shared for the rest of the run.
 */
#include "platform/render/Texture.h"

#include "platform/math/Mathf.h"
#include "platform/scene/DataError.h"

#include <stb/stb_image.h>

#include <cmath>

namespace platform {
Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), pixels_(std::move(rgba)) {}

// The caller must keep x and y within the picture, as the index is not checked.
Color32 Texture::GetPixel(int x, int y) const {
    const std::uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

std::shared_ptr<Texture> Texture::LoadPng(const std::string& file, const std::string& name) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb convert every image to RGBA; `channels` only receives the file's own
    // count.
    stbi_uc* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (data == nullptr) throw DataError(file, "", "", std::string("cannot read image: ") + stbi_failure_reason());
    // The pixels are copied because stb owns its buffer, which must go back through
    // stbi_image_free.
    std::vector<std::uint8_t> rgba(data, data + size_t(w) * size_t(h) * 4);
    stbi_image_free(data);
    return std::make_shared<Texture>(name, w, h, std::move(rgba));
}

std::shared_ptr<Texture> Texture::Solid(const Color& color) {
    Color32 c(color);
    return std::make_shared<Texture>("solid", 1, 1, std::vector<std::uint8_t>{c.r, c.g, c.b, c.a});
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = Solid(Color::white);
    return white;
}

const std::shared_ptr<Texture>& Texture::SoftDot() {
    static const std::shared_ptr<Texture> dot = [] {
        constexpr int kSize = 32;
        // Starts fully white, so only alpha needs writing and the soft edge does not darken.
        std::vector<std::uint8_t> rgba(size_t(kSize) * kSize * 4, 255);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                float dx = (float(x) + 0.5f) / kSize * 2.0f - 1.0f;
                float dy = (float(y) + 0.5f) / kSize * 2.0f - 1.0f;
                // Opaque out to two thirds of the radius, then fading to zero at the rim: at 5/6
                // of the radius the value is 0.5.
                float edge = Mathf::Clamp01((1.0f - std::sqrt(dx * dx + dy * dy)) * 3.0f);
                rgba[(size_t(y) * kSize + size_t(x)) * 4 + 3] = std::uint8_t(edge * 255.0f);
            }
        }
        return std::make_shared<Texture>("soft-dot", kSize, kSize, std::move(rgba));
    }();
    return dot;
}

}  // namespace platform
