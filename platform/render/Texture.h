#pragma once
// A picture on the CPU: straight RGBA8 pixels, top row first. Sprites and
// material textures come from PNG files under data/ or are generated (a solid
// colour, a soft dot for particles). The window uploads each texture once,
// keyed by its id; headless runs only ever hold these pixels.
#include "platform/math/Color.h"
#include "platform/render/UniqueId.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Texture {
public:
    Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Unique for the whole run (GPU caches key on it, never on the address).
    std::uint64_t id() const { return id_.value(); }
    Color32 GetPixel(int x, int y) const;

    // Throws DataError when the file is missing or not a readable image.
    static std::shared_ptr<Texture> LoadPng(const std::string& file, const std::string& name);
    static std::shared_ptr<Texture> Solid(const Color& color);
    // Shared 1x1 white: what untextured things sample.
    static const std::shared_ptr<Texture>& White();
    // Shared round dot with soft edges: the default particle.
    static const std::shared_ptr<Texture>& SoftDot();

private:
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    UniqueId id_;
};

}  // namespace platform
