/*
 * Copies the framebuffer's pixels back to memory, turns them upside down, makes them opaque and
 * hands them to the PNG writer.
 */
#include "platform/window/Screenshot.h"

#include "platform/core/Log.h"
#include "platform/window/GL.h"

#include <stb/stb_image_write.h>

#include <fmt/format.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {

bool Screenshot(const std::string& path, int width, int height) {
    const size_t stride = size_t(width) * 4;
    std::vector<std::uint8_t> pixels(stride * size_t(height));
    // Rows are packed without padding, which is the layout that stride and the buffer size assume.
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run bottom-up, PNG rows top-down; the window is opaque.
    std::vector<std::uint8_t> flipped(pixels.size());
    for (int row = 0; row < height; ++row) {
        std::memcpy(&flipped[size_t(row) * stride], &pixels[size_t(height - 1 - row) * stride], stride);
    }
    // Blending can leave alpha below 255 in the framebuffer, and image viewers would then show
    // those parts as see-through.
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    if (stbi_write_png(path.c_str(), width, height, 4, flipped.data(), int(stride)) == 0) {
        Log::Error(fmt::format("screenshot: cannot write {}", path));
        return false;
    }
    return true;
}

}  // namespace platform
