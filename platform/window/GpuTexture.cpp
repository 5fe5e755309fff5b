/*
 * Uploads a picture as a texture with one level and remembers the wrap mode last set, so that Bind
 * changes the texture's parameters only when a caller asks for the other mode.
 */
#include "platform/window/GpuTexture.h"

#include "platform/window/GL.h"

#include <cstring>
#include <vector>

namespace platform {

namespace {
void SetWrap(GpuTexture::Wrap wrap) {
    GLint mode = wrap == GpuTexture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}
}  // namespace

GpuTexture::GpuTexture(int width, int height, const std::uint8_t* rgba)
    : width_(width), height_(height) {
    gl::GenTextures(1, &id_);
    gl::BindTexture(GL_TEXTURE_2D, id_);
    // GL's first row is v = 0, the bottom of the picture.
    const size_t stride = size_t(width) * 4;
    std::vector<std::uint8_t> bottomUp(stride * size_t(height));
    // With a height of 3, rows 0, 1 and 2 are taken from source rows 2, 1 and 0.
    for (int row = 0; row < height; ++row)
        std::memcpy(&bottomUp[size_t(row) * stride], rgba + size_t(height - 1 - row) * stride, stride);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    SetWrap(wrap_);
    // There are no mipmaps, and the default minifying filter needs them; without this line the
    // texture would be incomplete.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

GpuTexture::~GpuTexture() { gl::DeleteTextures(1, &id_); }

void GpuTexture::Bind(int unit, Wrap wrap) const {
    gl::ActiveTexture(GLenum(GL_TEXTURE0 + unit));
    gl::BindTexture(GL_TEXTURE_2D, id_);
    // The texture object itself keeps its wrap mode, so it stays in force across later binds.
    if (wrap != wrap_) {
        SetWrap(wrap);
        wrap_ = wrap;
    }
}

}  // namespace platform
