// Draws hand-built draw lists in a real window (a virtual display in CI) and
// reads the pixels back through a PNG screenshot.
#include "platform/camera/CameraProjection.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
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

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class GLRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            window_ = std::make_unique<Window>(WindowSettings{540, 960, "test", false});
        } catch (const WindowError& e) {
            GTEST_SKIP() << e.what();
        }
        renderer_ = std::make_unique<GLRenderer>(kFont);
    }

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
        list_.Finish();
        PixelRect fb = window_->framebuffer();
        renderer_->Render(list_, fb, window_->gameArea(), Color::black);
        std::string path = (std::filesystem::temp_directory_path() / name).string();
        EXPECT_TRUE(Screenshot(path, fb.width, fb.height));
        window_->Swap();
        return PngImage::Read(path);
    }

    std::unique_ptr<Window> window_;
    std::unique_ptr<GLRenderer> renderer_;
    DrawList list_;
};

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
    DrawList::AddMesh(pass, Mesh::Primitive(PrimitiveType::Cube), *red, Matrix4x4::Translate({0, 0.5f, 2}));
    PngImage png = RenderToPng("limbrush_gl_primitives.png");
    ASSERT_EQ(png.width, 540);
    ASSERT_EQ(png.height, 960);
    // Both red cubes went out in one instanced call: sky + plane + cubes + sphere.
    EXPECT_EQ(renderer_->drawCalls(), 4);
    Color32 top = png.At(270, 20), ground = png.At(270, 900);
    EXPECT_GT(top.b, top.r);          // sky
    EXPECT_GT(ground.g, ground.r);    // grass
    std::set<std::uint32_t> colours;
    for (int y = 0; y < png.height; y += 8)
        for (int x = 0; x < png.width; x += 8) {
            Color32 c = png.At(x, y);
            colours.insert(std::uint32_t(c.r >> 4) << 8 | std::uint32_t(c.g >> 4) << 4 | (c.b >> 4));
        }
    EXPECT_GE(colours.size(), 6u);
}

}  // namespace
}  // namespace platform
