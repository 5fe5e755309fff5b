#pragma once
// A picture that images and sprite renderers show: a PNG under data/sprites
// ("sprites/coin" -> data/sprites/coin.png), or a plain drawn shape described
// by data/sprites/NAME.json: {"shape": "Circle", "color": "#FFD700",
// "size": [64, 64], "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "border":
// [8, 8, 8, 8]}; every key is optional (a white 100 x 100 rectangle).
#include "platform/math/Math.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace platform {

class Sprite {
public:
    enum class Shape { Picture = 0, Rectangle = 1, Circle = 2, RoundedRectangle = 3 };

    std::string name;  // the asset path ("sprites/coin")
    std::string file;  // the PNG file of a picture
    Shape shape = Shape::Rectangle;
    Color color = Color::white;  // a drawn shape's colour (white for pictures)
    Vector2 size{100.0f, 100.0f};  // pixels
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;  // world size of a sprite renderer = size / pixelsPerUnit
    Vector4 border;  // pixels kept unstretched by sliced images: left, bottom, right, top

    // The asset loader (registered for Sprite by RegisterUITypes).
    static std::shared_ptr<Sprite> Load(const nlohmann::json& doc, const std::string& path);
    // Width and height from a PNG file's header; nullopt when it is no PNG.
    static std::optional<Vector2> PngSize(const std::string& file);
};

}  // namespace platform
