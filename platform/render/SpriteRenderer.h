#pragma once
// A sprite standing in the world: a quad of sprite.size / pixelsPerUnit world
// units in its object's XY plane around the sprite's pivot, tinted by
// `color`, optionally mirrored. Sprites and other see-through things draw in
// ascending sortingOrder, far to near within one order.
#include "platform/render/Renderer.h"
#include "platform/ui/Sprite.h"

#include <memory>

namespace platform {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;

    void Collect(RenderContext& context) const override;
};

}  // namespace platform
