/*
 * Checks the colour type's hex parsing, its conversion to and from bytes, and its arithmetic. Hex
 * text yields an optional, so refused text is an empty result and not an exception.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "MathTestHelpers.h"

namespace {

using namespace platform;

// Six digits give alpha 1; eight digits carry alpha last, so 80 reads as 128 / 255. Letter case
// does not matter.
TEST(Color, FromHexReadsOpaqueAndTranslucentForms) {
    const struct {
        std::string_view text;
        Color expected;
    } cases[] = {
        {"#FF0000", Color::red},
        {"#00ff0080", {0, 1, 0, 128.0f / 255.0f}},
        {"#AbCdEf", {0xAB / 255.0f, 0xCD / 255.0f, 0xEF / 255.0f, 1}},
        {"#00000000", Color::clear},
    };
    for (const auto& c : cases) {
        const auto color = Color::FromHex(c.text);
        ASSERT_TRUE(color.has_value()) << c.text;
        EXPECT_EQ(*color, c.expected) << c.text;
    }
}

TEST(Color, FromHexRejectsMalformedText) {
    for (std::string_view bad : {"", "#", "FF0000", "FF0000FF", "#FF000", "#FF0000F", "#FF00000000", "#GG0000",
                                 "#12 456", "#-12345", "0xFF0000", "red"}) {
        EXPECT_FALSE(Color::FromHex(bad).has_value()) << bad;
    }
}

TEST(Color, Color32ConversionClampsAndRounds) {
    // 0.5 * 255 = 127.5 rounds up to 128, while -1 and 2 are clamped to 0 and 255.
    const Color32 bytes = Color{1.0f, 0.5f, -1.0f, 2.0f};
    EXPECT_EQ(bytes, (Color32{255, 128, 0, 255}));
    const Color back = Color32{255, 0, 51, 102};
    EXPECT_EQ(back, (Color{1, 0, 0.2f, 0.4f}));
    // Bytes must survive the trip through floats unchanged.
    EXPECT_EQ(Color32(Color(Color32{17, 34, 200, 9})), (Color32{17, 34, 200, 9}));
}

TEST(Color, ArithmeticAndLerp) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
    // Lerp limits the factor to 1; LerpUnclamped below goes on past the end colour.
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3.0f), Color::white);
    EXPECT_EQ(Color::LerpUnclamped(Color::black, Color::gray, 2.0f), (Color{1, 1, 1, 1}));
    EXPECT_EQ(Color::white * Color(0.5f, 0.25f, 1, 0.5f), (Color{0.5f, 0.25f, 1, 0.5f}));
    EXPECT_EQ(Color::red * 0.5f, (Color{0.5f, 0, 0, 0.5f}));
    // Sums are not clamped: the alphas give 1 + 1 - 0 = 2.
    EXPECT_EQ(Color::red + Color::blue - Color::clear, (Color{1, 0, 1, 2}));
    EXPECT_EQ(Color(), Color::black);
    EXPECT_EQ(Color::gray, Color::grey);
}

}  // namespace
