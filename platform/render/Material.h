#pragma once
// How a surface looks: colour, optional texture with offset and scale (the
// scrolling water moves `mainTextureOffset`), transparency and the stencil
// comparison UI cut-outs use. A material used as the sky reads `color` as the
// zenith and `horizonColor` / `groundColor` for the rest of the gradient.
// Data: data/materials/NAME.json, e.g.
//   {"color": "#3A7BD5", "texture": "sprites/water", "offset": [0, 0], "scale": [4, 4]}
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/GeometryBuffer.h"
#include "platform/render/UniqueId.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class Texture;

class Material {
public:
    std::string name;
    Color color = Color::white;
    std::shared_ptr<Texture> mainTexture;
    Vector2 mainTextureOffset{0.0f, 0.0f};
    Vector2 mainTextureScale{1.0f, 1.0f};
    bool transparent = false;
    bool unlit = false;
    StencilCompare stencilComp = StencilCompare::Always;
    Color horizonColor = Color::white;
    Color groundColor = Color::gray;

    // Unique for the whole run; copies get their own (batches key on it).
    std::uint64_t id() const { return id_.value(); }

    // The asset loader: `doc` is the material's JSON; throws DataError naming `path`.
    static std::shared_ptr<Material> FromJson(const nlohmann::json& doc, const std::string& path);
    // What renderers without a material use: opaque light grey, lit.
    static const std::shared_ptr<Material>& Default();

private:
    UniqueId id_;
};

}  // namespace platform
