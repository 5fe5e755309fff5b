#pragma once
// An RGBA8 texture on the GPU, uploaded from straight (non-premultiplied)
// pixels, top row first.
#include <GL/glcorearb.h>

#include <cstdint>

namespace platform {

class GpuTexture {
public:
    enum class Wrap { Repeat, Clamp };

    GpuTexture(int width, int height, const std::uint8_t* rgba);
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    // Binds to the texture unit, repeating (material textures tile) or
    // clamped at the edges (sprites, text).
    void Bind(int unit, Wrap wrap) const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GLuint id_ = 0;
    mutable Wrap wrap_ = Wrap::Repeat;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform
