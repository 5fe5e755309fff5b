/*
 * Finds a GPU texture by key and uploads it on the first request; pictures then stay as long as
 * the cache, while each text entry is stamped with the frame that last drew it.
 */
#include "platform/window/TextureCache.h"

#include "platform/render/Texture.h"

namespace platform {
namespace {
constexpr std::uint64_t kTextKeepFrames = 60;
}

TextureCache::TextureCache(std::string fontPath) : rasterizer_(std::move(fontPath)) {}

const GpuTexture& TextureCache::Get(const Texture& texture) {
    auto& slot = textures_[texture.id()];
    if (!slot)
        slot = std::make_unique<GpuTexture>(texture.width(), texture.height(), texture.pixels().data());
    return *slot;
}

const GpuTexture& TextureCache::GetText(const TextRequest& request) {
    TextEntry& entry = texts_[request];
    if (!entry.texture) {
        TextImage image = rasterizer_.Rasterize(request);
        entry.texture = std::make_unique<GpuTexture>(image.width, image.height, image.rgba.data());
    }
    entry.lastUsed = frame_;
    return *entry.texture;
}

void TextureCache::EndFrame() {
    ++frame_;
    // Text last drawn in frame 10 survives while the counter is at most 70 and is dropped at 71,
    // since 10 + 60 < 71.
    std::erase_if(texts_, [this](const auto& kv) { return kv.second.lastUsed + kTextKeepFrames < frame_; });
}

}  // namespace platform
