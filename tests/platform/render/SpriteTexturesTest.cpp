/*
 * Checks how sprites become textures: Make draws one from the sprite's shape, size, colour and
 * border, while For keeps one per sprite and falls back to a plain colour. Single pixels are
 * probed where a shape must be filled or cut away.
 */
#include "platform/core/Log.h"
#include "platform/render/SpriteTextures.h"
#include "platform/render/Texture.h"
#include "platform/ui/Sprite.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(SpriteTextures, DrawnShapesTakeTheSpritesSizeAndColour) {
    Sprite circle;
    circle.shape = Sprite::Shape::Circle;
    circle.size = Vector2(64, 32);
    circle.color = Color(1, 0, 0, 1);
    auto t = SpriteTextures::Make(circle);
    ASSERT_EQ(t->width(), 64);
    ASSERT_EQ(t->height(), 32);
    EXPECT_TRUE(t->GetPixel(32, 16) == Color32(255, 0, 0, 255));
    // The circle is stretched to the 64 x 32 size, and the corners fall outside the resulting
    // ellipse.
    EXPECT_EQ(t->GetPixel(0, 0).a, 0);
    EXPECT_EQ(t->GetPixel(63, 31).a, 0);

    Sprite rounded = circle;
    rounded.shape = Sprite::Shape::RoundedRectangle;
    rounded.border = Vector4(8, 8, 8, 8);
    auto r = SpriteTextures::Make(rounded);
    EXPECT_EQ(r->GetPixel(0, 0).a, 0);          // the corner is cut
    EXPECT_EQ(r->GetPixel(32, 0).a, 255);  // straight edges stay whole
    EXPECT_EQ(r->GetPixel(32, 16).a, 255);

    Sprite plain;
    plain.color = Color::green;
    auto p = SpriteTextures::Make(plain);
    // A plain rectangle with no size set needs only one pixel.
    EXPECT_EQ(p->width(), 1);
    EXPECT_TRUE(p->GetPixel(0, 0) == Color32(0, 255, 0, 255));
}

TEST(SpriteTextures, OneTexturePerSpriteAndAPlainColourWhenThePictureIsUnreadable) {
    Log::SetCapture(true);
    // Earlier records are dropped so that the count below is exact.
    Log::ClearRecords();
    auto broken = std::make_shared<Sprite>();
    broken->shape = Sprite::Shape::Picture;
    broken->file = "/nonexistent/picture.png";
    broken->color = Color::blue;
    const auto& first = SpriteTextures::For(broken);
    EXPECT_EQ(first.get(), SpriteTextures::For(broken).get());
    EXPECT_TRUE(first->GetPixel(0, 0) == Color32(0, 0, 255, 255));
    // Two calls but one error: the fallback is kept as well, so the file isn't tried again.
    EXPECT_EQ(Log::Records("error").size(), 1u);
    EXPECT_EQ(SpriteTextures::For(nullptr).get(), Texture::White().get());
    Log::SetCapture(false);
}

}  // namespace
}  // namespace platform
