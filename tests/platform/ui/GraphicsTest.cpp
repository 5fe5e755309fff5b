/*
 * Checks three parts of drawing that need no window: splitting rich text into styled runs, cutting
 * an image down to its filled part, and loading sprites from fixture files. The text and fill
 * tests are tables run through static functions. Fill results are judged by area and by sample
 * points, so the order and number of polygon corners stay free to change. The sprite tests share a
 * fixture that points Assets at their own data directory.
 */
#include "platform/scene/Assets.h"
#include "platform/scene/DataError.h"
#include "platform/ui/ImageFill.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Sprite.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RichText, SplitsLabelsIntoStyledRuns) {
    const Color green = *Color::FromHex("#00FF0B");
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    const TextStyle base;
    const Color white = base.color;
    // Neighbouring characters of one style form a single run, and empty text gives none. A tag
    // left open styles the rest of the text. A closing tag that does not match the open one is
    // plain text, and when a colour cannot be read, its opening and closing tags both stay in the
    // text.
    const Case cases[] = {
        {"Congrats!!! You Have Won A <color=#00FF0B><b>Free Spin.</b></color>",
         {{"Congrats!!! You Have Won A ", white, false, false, 14}, {"Free Spin.", green, true, false, 14}}},
        {"<b>1</b> <i>2</i> <size=30>3</size>",
         {{"1", white, true, false, 14}, {" ", white, false, false, 14}, {"2", white, false, true, 14},
          {" ", white, false, false, 14}, {"3", white, false, false, 30}}},
        {"<color=red>open to the end", {{"open to the end", Color(1, 0, 0, 1), false, false, 14}}},
        // Not tags: kept as text.
        {"a < b and <q>x</q>", {{"a < b and <q>x</q>", white, false, false, 14}}},
        {"<b>x</i>y</b>", {{"x</i>y", white, true, false, 14}}},
        {"<color=#GG0000>z</color>", {{"<color=#GG0000>z</color>", white, false, false, 14}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const std::vector<TextRun> runs = RichText::Parse(c.text, base);
        // Must stop the test on a mismatch, because the loop below indexes both lists by the
        // length of one.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text;
            EXPECT_EQ(runs[i].color, c.runs[i].color) << c.text << " run " << i;
            EXPECT_EQ(runs[i].bold, c.runs[i].bold) << c.text << " run " << i;
            EXPECT_EQ(runs[i].italic, c.runs[i].italic) << c.text << " run " << i;
            EXPECT_EQ(runs[i].size, c.runs[i].size) << c.text << " run " << i;
        }
    }
    // Only the tags go; the line break stays in place.
    EXPECT_EQ(RichText::Strip("Oops!!! \nBetter <b>Luck</b> Next Time."), "Oops!!! \nBetter Luck Next Time.");
}

// Shoelace formula over the first n points, the part of the polygon in use. The modulo closes the
// outline from the last point to the first, and the absolute value makes the result the same for
// either winding, which changes with the fill direction. With n at 0 the area is 0.
float Area(const ImageFill::Polygon& p, int n) {
    float twice = 0;
    for (int i = 0; i < n; ++i) {
        const Vector2 a = p[size_t(i)], b = p[size_t((i + 1) % n)];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

TEST(ImageFill, VisiblePartForEachMethod) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        float area;
        Vector2 inside, outside;  // a point that shows, one that does not
    };
    // Points lie in a unit square with y upwards, so the whole area is 1. Area equals amount in
    // the radial rows only because their edges fall on lines of symmetry: a quarter turn from the
    // bottom cuts out one 0.5 x 0.5 quadrant. At other amounts, say 0.1, a radial fill covers a
    // different area, so a new row needs its own sum. The full row takes its outside point beyond
    // the square, since nothing inside is hidden.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.3f, true, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},
        {FillMethod::Horizontal, 1, 0.3f, true, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
        {FillMethod::Vertical, 1, 0.5f, true, 0.5f, {0.5f, 0.9f}, {0.5f, 0.1f}},
        {FillMethod::Radial360, 0, 0.25f, true, 0.25f, {0.2f, 0.2f}, {0.8f, 0.2f}},   // bottom, towards the left
        {FillMethod::Radial360, 0, 0.25f, false, 0.25f, {0.8f, 0.2f}, {0.2f, 0.2f}},  // bottom, towards the right
        {FillMethod::Radial360, 2, 0.75f, true, 0.75f, {0.2f, 0.2f}, {0.2f, 0.8f}},   // top, round to the left
        {FillMethod::Radial180, 0, 0.5f, true, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        {FillMethod::Radial90, 0, 0.5f, true, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
        {FillMethod::Radial360, 1, 1.0f, true, 1.0f, {0.9f, 0.9f}, {2, 2}},
    };
    for (const Case& c : cases) {
        ImageFill::Polygon p;
        const int n = ImageFill::Visible(c.method, c.origin, c.amount, c.clockwise, p);
        EXPECT_NEAR(Area(p, n), c.area, 1e-4f) << int(c.method) << " origin " << c.origin;
        // A fan from point 0: the point shows when it lies in one of its triangles.
        auto shows = [&](Vector2 q) {
            // Three-quarter fills are concave, so the fan is right only if point 0 sees the entire
            // shape, as the centre does. Fewer than three points give no triangle and show
            // nothing.
            for (int i = 1; i + 1 < n; ++i) {
                const Vector2 a = p[0], b = p[size_t(i)], d = p[size_t(i + 1)];
                // The three cross products tell on which side of each edge q lies. Equal signs
                // mean inside, either sign is accepted because the winding varies, and zero counts
                // a point on an edge as showing.
                const float s1 = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
                const float s2 = (d.x - b.x) * (q.y - b.y) - (d.y - b.y) * (q.x - b.x);
                const float s3 = (a.x - d.x) * (q.y - d.y) - (a.y - d.y) * (q.x - d.x);
                if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
            }
            return false;
        };
        EXPECT_TRUE(shows(c.inside)) << int(c.method) << " origin " << c.origin;
        EXPECT_FALSE(shows(c.outside)) << int(c.method) << " origin " << c.origin;
    }
    ImageFill::Polygon p;
    // An empty fill must return no points at all, not a polygon of zero area.
    EXPECT_EQ(ImageFill::Visible(FillMethod::Radial360, 0, 0.0f, true, p), 0);
}

class SpriteAssets : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetDataDir(LIMBRUSH_SOURCE_DIR "/tests/fixtures/ui");
        Assets::RegisterLoader<Sprite>(Sprite::Load);
    }
    // The data directory is shared by all users of Assets, so it is put back for the tests that
    // run afterwards.
    void TearDown() override { Assets::SetDataDir(LIMBRUSH_DATA_DIR); }
};

TEST_F(SpriteAssets, PicturesAndDrawnShapes) {
    auto red = Assets::Load<Sprite>("sprites/red");
    EXPECT_EQ(red->shape, Sprite::Shape::Picture);
    EXPECT_EQ(red->size, Vector2(3, 2));
    // Looks for a part of the path, so the check does not depend on where the data directory lies.
    EXPECT_NE(red->file.find("sprites/red.png"), std::string::npos);
    auto dot = Assets::Load<Sprite>("sprites/dot");
    EXPECT_EQ(dot->shape, Sprite::Shape::Circle);
    EXPECT_EQ(dot->color, *Color::FromHex("#FFD700"));
    EXPECT_EQ(dot->size, Vector2(64, 48));
    EXPECT_EQ(dot->pixelsPerUnit, 32.0f);
    EXPECT_EQ(Assets::Load<Sprite>("sprites/dot"), dot);  // loaded once
}

TEST_F(SpriteAssets, BadSpritesNameTheProblem) {
    // Each path goes with a piece of the error text, so the wording around it may change.
    const std::pair<const char*, const char*> cases[] = {
        {"sprites/bad_shape", "field \"shape\""},
        {"sprites/bad_key", "field \"colour\": unknown key"},
        {"sprites/broken", "not a PNG image"},
        {"sprites/nothing", "neither a .json nor a .png"},
    };
    for (const auto& [path, message] : cases) {
        try {
            Assets::Load<Sprite>(path);
            // Records the failure without leaving the loop, so the remaining rows still run. An
            // exception other than DataError is not caught here and fails the test.
            ADD_FAILURE() << path << " loaded";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace platform
