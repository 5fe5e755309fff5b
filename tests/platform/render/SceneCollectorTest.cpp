/*
 * Builds small scenes, runs the SceneCollector over them and checks the DrawList it fills. World
 * content lands in one pass per camera, with solid meshes in a list and sprites and text in a
 * geometry buffer; UI goes to a separate buffer shared by the canvases. The UI tests extend the
 * base fixture with a canvas, and fit canvases to the screen before collecting. Sprites and simple
 * images take four vertices each, so indices 0, 4 and 8 pick out successive ones in draw order.
 */
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SceneCollector.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform {
namespace {

class SceneCollectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Screen and render settings are static, so values left by another test would change
        // sizes, clear modes and sky colours here.
        Screen::Reset();
        RenderSettings::Reset();
    }
    void TearDown() override { RenderSettings::Reset(); }

    // Returns the renderer, so that a test can go on to disable it or its object.
    MeshRenderer* Mesh(const char* name, const Vector3& at, PrimitiveType type = PrimitiveType::Cube) {
        auto* r = GameObject::Create(name)->AddComponent<MeshRenderer>();
        r->mesh = type;
        r->transform().SetPosition(at);
        return r;
    }
    Camera* AddCamera(const Vector3& at) {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform().SetPosition(at);
        return go->AddComponent<Camera>();
    }

    // Declared first and so destroyed last: the list, whose draws point at meshes, goes before the
    // engine and its scene.
    Engine engine;
    SceneCollector collector;
    DrawList list;
};

TEST_F(SceneCollectorTest, EachCameraGetsAPassOfWhatItCanSee) {
    auto sky = std::make_shared<Material>();
    sky->color = Color::blue;
    sky->horizonColor = Color::white;
    // The first camera keeps its default clear mode and gets the sky because a skybox is set; the
    // material's two colours become zenith and horizon.
    RenderSettings::skybox = sky;
    AddCamera({0, 0, 0});
    Camera* overlay = AddCamera({0, 0, 0});
    // The higher depth puts this camera's pass second.
    overlay->depth = 5.0f;
    overlay->clearFlags = CameraClearFlags::Depth;
    Mesh("front", {0, 0, 5});
    Mesh("ball", {1, 0, 5}, PrimitiveType::Sphere);
    Mesh("behind", {0, 0, -5});
    // At 50 across and 5 ahead the mesh lies about 84 degrees off the view axis, well outside the
    // frustum.
    Mesh("far left", {-50, 0, 5});
    // This mesh and the next stand in view, so only the disabled component and the inactive object
    // keep them out.
    Mesh("off", {0, 1, 5})->SetEnabled(false);
    Mesh("hidden", {0, -1, 5})->gameObject().SetActive(false);

    collector.Collect(list);
    ASSERT_EQ(list.passes().size(), 2u);
    const ScenePass& first = list.passes()[0];
    EXPECT_EQ(first.settings.clear, ClearMode::Sky);
    EXPECT_TRUE(first.settings.skyZenith == Color::blue);
    EXPECT_TRUE(first.settings.skyHorizon == Color::white);
    EXPECT_EQ(list.passes()[1].settings.clear, ClearMode::DepthOnly);
    EXPECT_EQ(first.opaque.size(), 2u);
    // The cube and the sphere are different meshes, so they can't share a batch.
    EXPECT_EQ(first.batches.size(), 2u);
}

TEST_F(SceneCollectorTest, SeeThroughThingsDrawBySortingOrderThenFarToNear) {
    AddCamera({0, 0, 0});
    // All three share one sprite, which lets their quads merge into a single draw.
    auto sprite = std::make_shared<Sprite>();
    auto place = [&](const char* name, float z, int order) {
        auto* s = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        s->sprite = sprite;
        s->sortingOrder = order;
        s->transform().SetPosition({0, 0, z});
    };
    // Created in a different order from the expected one, so creation order alone can't pass the
    // test.
    place("front, on top", 2, 1);
    place("far", 9, 0);
    place("near", 4, 0);

    collector.Collect(list);
    const auto& vertices = list.passes()[0].world.vertices();
    ASSERT_EQ(vertices.size(), 12u);
    // Order 0 comes first, from far to near (9, then 4); order 1 follows at z = 2.
    EXPECT_FLOAT_EQ(vertices[0].position.z, 9.0f);
    EXPECT_FLOAT_EQ(vertices[4].position.z, 4.0f);
    EXPECT_FLOAT_EQ(vertices[8].position.z, 2.0f);
    EXPECT_EQ(list.passes()[0].world.commands().size(), 1u);  // one sprite, one draw
}

// Text leaves the collector as a request with an anchor, a scale and a transform, not as finished
// vertices.
TEST_F(SceneCollectorTest, TextMeshBecomesAWorldTextBlock) {
    AddCamera({0, 0, 0});
    auto* label = GameObject::Create("score")->AddComponent<TextMesh>();
    label->text = "+10";
    label->fontSize = 20;
    label->anchor = TextAnchor::MiddleCenter;
    label->transform().SetPosition({0, 2, 6});
    collector.Collect(list);
    const GeometryBuffer& world = list.passes()[0].world;
    ASSERT_EQ(world.texts().size(), 1u);
    const TextDraw& t = world.texts()[0];
    EXPECT_EQ(t.request.text, "+10");
    EXPECT_EQ(t.anchor, TextAnchor::MiddleCenter);
    // 20 px of font size span 2 world units at characterSize 1, whatever the raster size.
    EXPECT_NEAR(t.unitsPerPixel * float(t.request.fontSize), 2.0f, 1e-5f);
    EXPECT_TRUE(t.transform.GetPosition() == Vector3(0, 2, 6));
}

class UiCollectorTest : public SceneCollectorTest {
protected:
    void SetUp() override {
        // The base set-up resets the screen, so it runs before the canvas is made.
        SceneCollectorTest::SetUp();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // Creates the object under the parent, adds the graphic G and sizes its rectangle. Returning
    // the component lets the caller set its fields or use its object as a parent in turn.
    template <class G>
    G* Element(const char* name, GameObject* parent, Vector2 size) {
        GameObject* go = GameObject::Create(name, &parent->transform());
        G* g = go->AddComponent<G>();
        RectTransform::Require(*go).SetSizeDelta(size);
        return g;
    }
    void Collect() {
        // Fitting comes first, because the elements' positions follow from the size of their
        // canvas.
        Canvas::FitAllToScreen();
        collector.Collect(list);
    }
    const GeometryBuffer& ui() const { return list.ui(); }

    GameObject* canvas = nullptr;
};

TEST_F(UiCollectorTest, FilledImageShowsOnlyItsFill) {
    Image* bar = Element<Image>("bar", canvas, {200, 100});
    bar->type = Image::Type::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->SetFillAmount(0.25f);
    Collect();
    ASSERT_EQ(ui().commands().size(), 1u);
    // The bounds start inverted, so the first vertex replaces both. With no vertices they stay
    // that way and the checks below fail.
    float minX = 1e9f, maxX = -1e9f;
    for (const GeometryVertex& v : ui().vertices()) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
    }
    // Centred on the 1080-wide screen: 440..640, a quarter shows.
    EXPECT_NEAR(minX, 440.0f, 1e-3f);
    // A quarter of the 200 wide bar is 50, so the fill ends at 440 + 50 = 490.
    EXPECT_NEAR(maxX, 490.0f, 1e-3f);
}

TEST_F(UiCollectorTest, CanvasGroupsFadeEverythingBelow) {
    Image* panel = Element<Image>("panel", canvas, {400, 400});
    panel->color = Color(1, 1, 1, 0.5f);
    panel->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* icon = Element<Image>("icon", &panel->gameObject(), {50, 50});
    Text* label = Element<Text>("label", &panel->gameObject(), {300, 60});
    label->text = "Level 3";
    label->fontSize = 40;
    (void)icon;
    Collect();
    // Two images with four vertices each; the label goes to the text list instead.
    ASSERT_EQ(ui().vertices().size(), 8u);
    // 0.25 x 255 = 63.75, rounded to 64.
    EXPECT_EQ(ui().vertices()[0].color.a, 64);   // 0.5 x 0.5
    // The icon takes the group's alpha but not the panel's own colour: 0.5 x 255 = 127.5, rounded
    // to 128.
    EXPECT_EQ(ui().vertices()[4].color.a, 128);  // the group's 0.5
    ASSERT_EQ(ui().texts().size(), 1u);
    EXPECT_FLOAT_EQ(ui().texts()[0].alpha, 0.5f);
    EXPECT_EQ(ui().texts()[0].request.fontSize, 40);
    // The width of the label's rectangle becomes the wrap width.
    EXPECT_FLOAT_EQ(ui().texts()[0].request.wrapWidth, 300.0f);
}

TEST_F(UiCollectorTest, HiddenAndDisabledElementsAreNotDrawn) {
    Element<Image>("off", canvas, {10, 10})->SetEnabled(false);
    Image* hidden = Element<Image>("hidden", canvas, {10, 10});
    // Nothing is switched off on the child itself; its inactive parent has to hide it.
    Element<Image>("child of hidden", &hidden->gameObject(), {10, 10});
    hidden->gameObject().SetActive(false);
    Collect();
    EXPECT_TRUE(ui().empty());
}

TEST_F(UiCollectorTest, CanvasesDrawInSortingOrder) {
    GameObject* top = GameObject::Create("Popup");
    top->AddComponent<Canvas>()->sortingOrder = 10;
    // The popup's image is created first, so the order checked below must come from the canvases'
    // sortingOrder.
    Element<Image>("popup image", top, {10, 10})->color = Color::red;
    Element<Image>("hud image", canvas, {10, 10})->color = Color::blue;
    Collect();
    ASSERT_EQ(ui().vertices().size(), 8u);
    EXPECT_EQ(ui().vertices()[0].color.b, 255);
    EXPECT_EQ(ui().vertices()[4].color.r, 255);
}

// A mask marks the stencil with its graphic; its children test against it
// (equal by default, not equal for a cut-out hole); afterwards the mark is removed.
TEST_F(UiCollectorTest, MasksClipTheirSubtreeThroughTheStencil) {
    Image* window = Element<Image>("window", canvas, {300, 300});
    // Hiding the graphic leaves only its effect on the stencil, so the mask's two draws have false
    // as their last value.
    window->gameObject().AddComponent<Mask>()->showMaskGraphic = false;
    Element<Image>("inside", &window->gameObject(), {500, 500});
    // Larger than the window, so with NotEqual it covers everything around the 300 x 300 hole.
    Image* overlay = Element<Image>("overlay", &window->gameObject(), {1080, 1920});
    overlay->material.stencilComp = CompareFunction::NotEqual;
    Element<Image>("after", canvas, {10, 10});
    Collect();

    const auto& cmds = ui().commands();
    // The five commands are mark, inside, overlay, unmark and after; differing stencil states keep
    // them from merging.
    ASSERT_EQ(cmds.size(), 5u);
    // The mark raises the stencil from 0 to 1 where the window is, the children compare with 1,
    // and the fourth draw lowers it back to 0, so the last image can draw with the default state.
    EXPECT_EQ(cmds[0].stencil, (StencilState{StencilCompare::Equal, 0, StencilWrite::Increment, false}));
    EXPECT_EQ(cmds[1].stencil, (StencilState{StencilCompare::Equal, 1, StencilWrite::Keep, true}));
    EXPECT_EQ(cmds[2].stencil, (StencilState{StencilCompare::NotEqual, 1, StencilWrite::Keep, true}));
    EXPECT_EQ(cmds[3].stencil, (StencilState{StencilCompare::Equal, 1, StencilWrite::Decrement, false}));
    EXPECT_EQ(cmds[4].stencil, StencilState{});
}

}  // namespace
}  // namespace platform
