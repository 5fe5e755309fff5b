#pragma once
// A PNG the window tests wrote (a screenshot), read back as RGBA pixels with stb.
#include "platform/math/Color.h"

#include <stb/stb_image.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace platform::test {

struct PngImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // empty when the file could not be read

    static PngImage Read(const std::string& path) {
        PngImage png;
        int channels = 0;
        if (stbi_uc* data = stbi_load(path.c_str(), &png.width, &png.height, &channels, 4)) {
            png.rgba.assign(data, data + size_t(png.width) * size_t(png.height) * 4);
            stbi_image_free(data);
        }
        return png;
    }
    Color32 At(int x, int y) const {  // y from the top
        const std::uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    // Colours in 4-bit steps over a coarse grid.
    size_t DistinctColours() const {
        std::set<int> seen;
        for (int y = 0; y < height; y += 6)
            for (int x = 0; x < width; x += 6) {
                Color32 c = At(x, y);
                seen.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4));
            }
        return seen.size();
    }
};

}  // namespace platform::test
