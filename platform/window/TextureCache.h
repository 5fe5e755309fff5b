#pragma once
// GPU copies of the frame's textures: pictures by their run-wide id (uploaded
// once) and rasterised text blocks by their request (dropped when a block has
// not been drawn for a while, so changing counters do not pile up).
#include "platform/render/TextRequest.h"
#include "platform/window/GpuTexture.h"
#include "platform/window/TextRasterizer.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace platform {

class Texture;

class TextureCache {
public:
    explicit TextureCache(std::string fontPath);

    const GpuTexture& Get(const Texture& texture);
    // The text's texture (its size in pixels is the rasterised size).
    const GpuTexture& GetText(const TextRequest& request);
    // Call once per frame: forgets text blocks not drawn recently.
    void EndFrame();

    size_t textCount() const { return texts_.size(); }

private:
    struct TextEntry {
        std::unique_ptr<GpuTexture> texture;
        std::uint64_t lastUsed = 0;
    };
    TextRasterizer rasterizer_;
    std::unordered_map<std::uint64_t, std::unique_ptr<GpuTexture>> textures_;
    std::unordered_map<TextRequest, TextEntry, TextRequestHash> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform
