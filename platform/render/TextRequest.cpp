/*
 * Hashes the same fields that equality compares, so equal requests always hash alike.
 */
#include "platform/render/TextRequest.h"

#include <functional>

namespace platform {

size_t TextRequestHash::operator()(const TextRequest& r) const {
    size_t h = std::hash<std::string>()(r.text);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(size_t(r.fontSize));
    mix(size_t(r.fontStyle));
    // Colours that round to the same bytes share a hash; the exact comparison still tells them
    // apart.
    Color32 c(r.color);
    mix(size_t(c.r) | size_t(c.g) << 8 | size_t(c.b) << 16 | size_t(c.a) << 24);
    mix(size_t(r.richText));
    mix(std::hash<float>()(r.wrapWidth));
    mix(size_t(r.alignment));
    mix(std::hash<float>()(r.lineSpacing));
    return h;
}

}  // namespace platform
