// A small scene of every kind of drawable, run in a real window (a virtual
// display in CI) and checked through its PNG screenshot.
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"
#include "platform/core/Time.h"
#include "platform/window/RunWindowed.h"
#include "platform/window/WindowBackend.h"
#include "tests/support/UiChild.h"

#include "PngImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace platform {
namespace {

using test::PngImage;
using test::UiChild;

// Renders a fixed scene through the real window backend and judges the result by pixels read back
// from the saved PNG. The fixture installs the UI and render modules, opens the window and builds
// the scene; the test then alternates event pumping with engine steps before it takes the
// screenshot. The sampled pixel positions follow from the sizes and positions in BuildScene, so
// the two must change together. The last test leaves the loop to RunWindowed and checks its exit
// code, the game time and the picture. Both skip when no window can be opened.
std::shared_ptr<Material> Colored(const Color& c) {
    auto m = std::make_shared<Material>();
    m->color = c;
    return m;
}

class WindowSmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallUI(engine);
        InstallRender(engine);
        RenderSettings::Reset();
        try {
            backend = std::make_unique<WindowBackend>(engine, WindowSettings{540, 960, "smoke", false});
        } catch (const WindowError& e) {
            // A skip in SetUp keeps the test body from running, so the body can use backend
            // without a null check.
            GTEST_SKIP() << e.what();
        }
    }
    void TearDown() override {
        backend.reset();
        // RenderSettings is static, so the skybox set in BuildScene would otherwise last into the
        // next test.
        RenderSettings::Reset();
    }

    MeshRenderer* Prop(PrimitiveType mesh, const Vector3& at, const std::shared_ptr<Material>& m) {
        auto* r = GameObject::Create("prop")->AddComponent<MeshRenderer>();
        r->mesh = mesh;
        r->SetSharedMaterial(m);
        r->transform().SetPosition(at);
        return r;
    }

    void BuildScene() {
        auto sky = std::make_shared<Material>();
        sky->color = Color(0.2f, 0.45f, 0.9f);
        sky->horizonColor = Color(0.85f, 0.9f, 1.0f);
        RenderSettings::skybox = sky;
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        cam->transform().SetPosition({0, 3, -8});
        cam->transform().LookAt(Vector3(0, 0.5f, 0));

        Prop(PrimitiveType::Plane, {0, 0, 0}, Colored(Color(0.25f, 0.6f, 0.25f)));
        // One material object is shared by the five cubes, at x = -3, -1.5, 0, 1.5 and 3. The
        // batch check at the end of the test depends on this: a material per cube would not be the
        // case it describes.
        auto red = Colored(Color(0.85f, 0.15f, 0.1f));
        for (int i = 0; i < 5; ++i) Prop(PrimitiveType::Cube, {-3.0f + 1.5f * float(i), 0.5f, 2.0f}, red);
        Prop(PrimitiveType::Capsule, {-1.5f, 1.0f, -1.0f}, Colored(Color(0.95f, 0.8f, 0.2f)));
        Prop(PrimitiveType::Cylinder, {1.5f, 1.0f, -1.0f}, Colored(Color(0.6f, 0.3f, 0.8f)));
        auto glass = Colored(Color(0.3f, 0.9f, 1.0f, 0.4f));
        glass->transparent = true;
        Prop(PrimitiveType::Sphere, {0, 1.0f, -2.0f}, glass)->transform().SetLocalScale({1.5f, 1.5f, 1.5f});

        auto* fx = GameObject::Create("confetti")->AddComponent<ParticleSystem>();
        fx->transform().SetPosition({0, 2.5f, 1});
        fx->transform().SetEulerAngles({-90, 0, 0});
        fx->startColor = Color(1.0f, 0.4f, 0.9f);
        fx->startSize = 0.3f;
        fx->startSpeed = 3.0f;
        fx->bursts = {{0.0f, 60}};
        // Stopped and started again once the fields are set, so playback begins from time 0, where
        // the burst of 60 is due.
        fx->Stop(true);
        fx->Play();

        auto* line = GameObject::Create("string")->AddComponent<LineRenderer>();
        line->SetPositions({{-3, 3, 0}, {0, 4, 0}, {3, 3, 0}});
        line->SetWidth(0.1f);
        line->SetColor(Color::white);

        auto* label = GameObject::Create("label")->AddComponent<TextMesh>();
        label->text = "GOAL";
        label->fontSize = 60;
        label->characterSize = 0.1f;
        label->anchor = TextAnchor::MiddleCenter;
        label->color = Color::yellow;
        label->transform().SetPosition({0, 4.6f, 0});

        GameObject* canvas = GameObject::Create("Canvas");
        // At a scale of 0.5 the 540 x 960 window is 1080 x 1920 canvas units. The bar is 400
        // pixels wide around x 270, so it spans 70 to 470 and its filled half ends at 270; 800
        // units above the centre is y = 480 - 400 = 80 from the top.
        canvas->AddComponent<Canvas>()->SetScaleFactor(0.5f);
        auto* bar = UiChild<Image>(canvas, {800, 80}, {0, 800});
        bar->color = Color(1.0f, 0.55f, 0.0f);
        bar->type = Image::Type::Filled;
        bar->fillMethod = FillMethod::Horizontal;
        bar->SetFillAmount(0.5f);
        auto* title = UiChild<Text>(canvas, {900, 120}, {0, 650});
        title->text = "<b>LEVEL</b> <color=#FF3030>7</color>";
        title->fontSize = 90;
        title->color = Color::white;
        title->alignment = TextAnchor::MiddleCenter;
        // The mask covers 150 x 150 pixels centred 325 below the middle, at y = 805 from the top,
        // which is the 960 - 155 sampled by the test.
        auto* window = UiChild<Image>(canvas, {300, 300}, {0, -650});
        window->gameObject().AddComponent<Mask>()->showMaskGraphic = false;
        auto* shade = UiChild<Image>(&window->gameObject(), {1080, 700}, {0, 0});
        shade->color = Color(0, 0, 0, 0.7f);
        // NotEqual turns the mask round: the shade is drawn where the mask did not mark the
        // stencil, which leaves a hole of the mask's size.
        shade->material.stencilComp = CompareFunction::NotEqual;
    }

    // Declared before backend, which is constructed with it, so that the engine is also destroyed
    // after it.
    Engine engine;
    std::unique_ptr<WindowBackend> backend;
};

TEST_F(WindowSmokeTest, ASmallSceneRendersEveryKindOfDrawable) {
    BuildScene();
    // Twelve steps of 1/60 second give 0.2 seconds of game time, enough for the particles to leave
    // their starting point.
    for (int i = 0; i < 12; ++i) {
        backend->PumpEvents();
        engine.Step(1.0f / 60.0f);
    }
    std::string path = (std::filesystem::temp_directory_path() / "limbrush_window_smoke.png").string();
    ASSERT_TRUE(backend->Screenshot(path));
    PngImage png = PngImage::Read(path);
    // These must be ASSERTs: a failed read leaves the size at 0 and the pixels empty, and At
    // indexes them without a range check.
    ASSERT_EQ(png.width, 540);
    ASSERT_EQ(png.height, 960);
    EXPECT_EQ(Screen::width, 540);
    EXPECT_GE(png.DistinctColours(), 12u);

    // The orange bar: filled from the left, half of it shows (screen centre x 270).
    Color32 left = png.At(200, 80), right = png.At(340, 80);
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.b, 60);
    // Only orange is ruled out here, since whatever lies behind the unfilled half may have another
    // colour.
    EXPECT_FALSE(right.r > 200 && right.b < 60);
    // The shade darkens around the cut-out, not inside it.
    Color32 hole = png.At(270, 960 - 155), around = png.At(270, 960 - 155 - 120);
    // The second point is 120 pixels higher, at y = 685: above the hole, which starts at 730, but
    // still in the shade, which starts at 630.
    EXPECT_GT(int(hole.r) + hole.g + hole.b, int(around.r) + around.g + around.b + 60);
    // Five red cubes with one material went out as one instanced call.
    int redBatches = 0;
    for (const MeshBatch& b : backend->lastFrame().passes()[0].batches) redBatches += b.count == 5 ? 1 : 0;
    EXPECT_EQ(redBatches, 1);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(RunWindowed, WritesTheScreenshotOnceGameTimeReachesItAndReturns) {
    Engine engine;
    InstallRender(engine);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->AddComponent<Camera>();
    cam->transform().SetPosition({0, 0, -4});
    GameObject::Create("box")->AddComponent<MeshRenderer>();
    std::string path = (std::filesystem::temp_directory_path() / "limbrush_run_windowed.png").string();
    // A picture left by an earlier run would otherwise pass the checks even if nothing were
    // written this time.
    std::filesystem::remove(path);
    WindowOptions options;
    options.screenshotPath = path;
    options.screenshotAt = 0.25;
    int frames = 0;
    options.onFrame = [&] { ++frames; };
    int code = RunWindowed(engine, options);
    // Exit code 2 is taken as having no display, so the test is skipped; any other nonzero code
    // fails the next check.
    if (code == 2) GTEST_SKIP() << "no display";
    EXPECT_EQ(code, 0);
    EXPECT_GE(Time::time, 0.25);
    EXPECT_GT(frames, 1);
    PngImage png = PngImage::Read(path);
    EXPECT_EQ(png.width, 540);
    EXPECT_EQ(png.height, 960);
    EXPECT_GE(png.DistinctColours(), 3u);
}

}  // namespace
}  // namespace platform
