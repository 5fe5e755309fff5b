// Draws hand-built draw lists in a real window (a virtual display in CI) and
// reads the pixels back through a PNG screenshot.
#include "platform/camera/CameraProjection.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ShadowFrustum.h"
#include "platform/render/Texture.h"
#include "platform/window/GLRenderer.h"
#include "platform/window/Screenshot.h"
#include "platform/window/Window.h"

#include "PngImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

namespace platform {
namespace {

using test::PngImage;

// The renderer is built with a font, although these tests draw meshes only.
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Tests fill list_ through CameraPass and DrawList::AddMesh, then call RenderToPng and judge
// single pixels. Everything here is drawn by the real renderer, so the checks mostly compare
// colours with each other instead of asking for exact values.
class GLRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            window_ = std::make_unique<Window>(WindowSettings{540, 960, "test", false});
        } catch (const WindowError& e) {
            // Leaves SetUp before the renderer is made, and the test body does not run, so a
            // machine without a usable display skips these tests instead of failing.
            GTEST_SKIP() << e.what();
        }
        renderer_ = std::make_unique<GLRenderer>(kFont);
    }

    // The aspect has to match the window made in SetUp, or PixelOf and the picture would be
    // stretched. The pass lives in list_, and callers complete it in place before rendering.
    ScenePass& CameraPass(const Vector3& position, const Vector3& target) {
        ScenePass& pass = list_.AddPass();
        CameraProjection camera;
        camera.position = position;
        camera.rotation = Quaternion::LookRotation(target - position);
        camera.aspect = 540.0f / 960.0f;
        pass.settings.view = camera.worldToCameraMatrix();
        pass.settings.projection = camera.projectionMatrix();
        return pass;
    }

    PngImage RenderToPng(const std::string& name) {
        // The list is finished before it is rendered, so passes and meshes must be added before
        // this call.
        list_.Finish();
        PixelRect fb = window_->framebuffer();
        renderer_->Render(list_, fb, window_->gameArea(), Color::black);
        std::string path = (std::filesystem::temp_directory_path() / name).string();
        // Taken before Swap, because the back buffer's contents are undefined after it.
        EXPECT_TRUE(Screenshot(path, fb.width, fb.height));
        window_->Swap();
        return PngImage::Read(path);
    }

    // Where a world point shows in the screenshot (x from the left, y from the top).
    std::pair<int, int> PixelOf(const ScenePass& pass, const Vector3& world) const {
        // The view matrix applies first, then the projection, giving -1 to 1 on both axes. In a
        // 540 x 960 area the centre (0, 0) becomes pixel (270, 480), and (0.5, 0.5) becomes (405,
        // 240): y is flipped because image rows count downwards.
        Vector3 ndc = (pass.settings.projection * pass.settings.view).MultiplyPoint(world);
        PixelRect area = window_->gameArea();
        return {int((ndc.x + 1.0f) * 0.5f * float(area.width)), int((1.0f - ndc.y) * 0.5f * float(area.height))};
    }

    // Members are destroyed in reverse order, so the renderer goes while the window it draws in
    // still exists. Keep the window declared first.
    std::unique_ptr<Window> window_;
    std::unique_ptr<GLRenderer> renderer_;
    DrawList list_;
};

// Tests hold the result in a local until the render is done, since AddMesh is handed a plain
// reference to the material.
std::shared_ptr<Material> Colored(const Color& c) {
    auto m = std::make_shared<Material>();
    m->color = c;
    return m;
}

TEST_F(GLRendererTest, LitPrimitivesOverSkyShowTheirColours) {
    ScenePass& pass = CameraPass({0, 2, -6}, {0, 0.5f, 0});
    auto red = Colored(Color::red), blue = Colored(Color::blue), grass = Colored(Color(0.2f, 0.7f, 0.2f));
    DrawList::AddMesh(pass, Mesh::Primitive(PrimitiveType::Plane), *grass, Matrix4x4::identity);
    DrawList::AddMesh(pass, Mesh::Primitive(PrimitiveType::Cube), *red, Matrix4x4::Translate({-1.2f, 0.5f, 0}));
    DrawList::AddMesh(pass, Mesh::Primitive(PrimitiveType::Sphere), *blue, Matrix4x4::Translate({1.2f, 0.5f, 0}));
    // Added after the sphere, so it shares a draw call with the first red cube only if the
    // renderer groups meshes that are not neighbours in the list.
    DrawList::AddMesh(pass, Mesh::Primitive(PrimitiveType::Cube), *red, Matrix4x4::Translate({0, 0.5f, 2}));
    PngImage png = RenderToPng("limbrush_gl_primitives.png");
    ASSERT_EQ(png.width, 540);
    ASSERT_EQ(png.height, 960);
    // Both red cubes went out in one instanced call: sky + plane + cubes + sphere.
    EXPECT_EQ(renderer_->drawCalls(), 4);
    Color32 top = png.At(270, 20), ground = png.At(270, 900);
    EXPECT_GT(top.b, top.r);          // sky
    EXPECT_GT(ground.g, ground.r);    // grass
    // Keeps the top four bits of each channel, so slight differences in shade count as one colour:
    // (200, 100, 50) becomes 0xC63. Sampling every 8 pixels gives 68 x 120 points.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < png.height; y += 8)
        for (int x = 0; x < png.width; x += 8) {
            Color32 c = png.At(x, y);
            colours.insert(std::uint32_t(c.r >> 4) << 8 | std::uint32_t(c.g >> 4) << 4 | (c.b >> 4));
        }
    EXPECT_GE(colours.size(), 6u);
}

// A cube floating over grass under a slanting sun: its shadow falls 1.5 m to
// the right of it. The same frame is drawn with and without shadows.
TEST_F(GLRendererTest, TheSunsShadowDarkensTheGroundUnderAPropUnlessShadowsAreOff) {
    auto grass = Colored(Color(0.3f, 0.8f, 0.3f)), box = Colored(Color(0.9f, 0.5f, 0.1f));
    // The cube spans x from -0.5 to 0.5 and y from 1 to 2, and the light moves one unit right for
    // each unit it falls. The shadow therefore covers x from 0.5 to 2.5, with shade in its middle
    // and open well outside it.
    const Vector3 shade(1.5f, 0, 0), open(-2.5f, 0, 0);
    Color32 shaded[2], lit[2];
    for (int shadows = 0; shadows < 2; ++shadows) {
        // The list is shared by both rounds; without this the second would draw the first round's
        // pass as well.
        list_.Clear();
        ScenePass& pass = CameraPass({0, 6, -7}, {0, 0, 0});
        pass.settings.light.direction = Vector3(1, -1, 0).normalized();
        // Set in both rounds, so the only difference between the two pictures is the renderer's
        // own switch below.
        pass.settings.shadow.enabled = true;
        pass.settings.shadow.strength = 0.8f;
        // Reads the camera matrices and the light direction from the pass, so these must be set by
        // now.
        pass.settings.shadow.viewProj = ShadowFrustum::Fit(pass.settings.view, pass.settings.projection,
                                                           pass.settings.light.direction, 20.0f, 512);
        DrawList::AddMesh(pass, Mesh::Primitive(PrimitiveType::Plane), *grass, Matrix4x4::identity);
        DrawList::AddMesh(pass, Mesh::Primitive(PrimitiveType::Cube), *box, Matrix4x4::Translate({0, 1.5f, 0}));
        renderer_->SetShadows(shadows == 1);
        PngImage png = RenderToPng("limbrush_gl_shadow.png");
        auto [sx, sy] = PixelOf(pass, shade);
        auto [ox, oy] = PixelOf(pass, open);
        shaded[shadows] = png.At(sx, sy);
        lit[shadows] = png.At(ox, oy);
    }
    // Green is compared because it is the grass's strongest channel and so shows a loss of light
    // best.
    EXPECT_EQ(shaded[0].g, lit[0].g);            // no shadow map: the ground is evenly lit
    EXPECT_EQ(lit[1].g, lit[0].g);               // away from the prop the shadow changes nothing
    EXPECT_LT(int(shaded[1].g), int(lit[1].g) - 40);  // under it the sun is mostly gone
}

TEST_F(GLRendererTest, FogFadesTheFarGroundIntoTheFogColour) {
    ScenePass& pass = CameraPass({0, 2, -6}, {0, 1, 0});
    // The ground point at the origin is about 6.3 from the camera, nearer than 10, and the one at
    // z = 80 is far beyond 40.
    pass.settings.fog = {true, 10.0f, 40.0f, Color::magenta};
    auto grass = Colored(Color(0.2f, 0.7f, 0.2f));
    // Scaled up so that the ground reaches the far sample point at z = 80.
    DrawList::AddMesh(pass, Mesh::Primitive(PrimitiveType::Plane), *grass, Matrix4x4::Scale({20, 1, 20}));
    PngImage png = RenderToPng("limbrush_gl_fog.png");
    auto [nx, ny] = PixelOf(pass, {0, 0, 0});
    auto [fx, fy] = PixelOf(pass, {0, 0, 80});
    Color32 near = png.At(nx, ny), far = png.At(fx, fy);
    EXPECT_GT(near.g, near.r);  // grass close by
    EXPECT_GT(far.r, 200);      // magenta at 86 m
    EXPECT_GT(far.b, 200);
    // Magenta has no green, so a low value shows that hardly any grass colour is left.
    EXPECT_LT(far.g, 40);
}

}  // namespace
}  // namespace platform
