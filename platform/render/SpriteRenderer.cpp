/*
 * Places the sprite's quad in the world through the object's matrix and adds it to the pass with
 * its cached texture; without a sprite nothing is drawn.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/SpriteTextures.h"
#include "platform/render/Texture.h"
#include "platform/scene/Transform.h"

namespace platform {

void SpriteRenderer::Collect(RenderContext& context) const {
    if (!sprite) return;
    Vector2 size = sprite->size / sprite->pixelsPerUnit;
    // Puts the pivot at the local origin: a 2 x 1 quad with pivot (0.5, 0) starts at (-1, 0).
    Vector2 min = -Vector2::Scale(sprite->pivot, size);
    const Matrix4x4& m = transform().localToWorldMatrix();
    const Vector3 corners[4] = {
        m.MultiplyPoint3x4({min.x, min.y, 0.0f}),
        m.MultiplyPoint3x4({min.x, min.y + size.y, 0.0f}),
        m.MultiplyPoint3x4({min.x + size.x, min.y + size.y, 0.0f}),
        m.MultiplyPoint3x4({min.x + size.x, min.y, 0.0f}),
    };
    // Mirroring swaps the texture coordinates and leaves the corners, so the quad stays put around
    // its pivot.
    float u0 = flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    float v0 = flipY ? 1.0f : 0.0f, v1 = 1.0f - v0;
    const Vector2 uvs[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    context.pass.world.AddQuad(corners, uvs, color * tint(), SpriteTextures::For(sprite).get());
}

}  // namespace platform
