#pragma once
// The pixels behind a sprite: its PNG decoded once, or its drawn shape
// (rectangle, circle, rounded rectangle in the sprite's colour, with smooth
// edges) generated once at the sprite's size. Shared per sprite while the
// sprite lives.
#include <memory>

namespace platform {

class Sprite;
class Texture;

class SpriteTextures {
public:
    // Never null: a sprite whose PNG cannot be read shows as its plain colour
    // (the problem is logged once).
    static const std::shared_ptr<Texture>& For(const std::shared_ptr<Sprite>& sprite);
    // The texture of a shape or picture without caching (tests, tools).
    static std::shared_ptr<Texture> Make(const Sprite& sprite);
    // Forgets textures of sprites that no longer exist.
    static void Prune();
};

}  // namespace platform
