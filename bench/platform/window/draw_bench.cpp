// Drawing speed at 540 x 960 under whatever OpenGL the display offers (Mesa's
// software renderer in CI, a virtual display or the offscreen driver). The
// scene stands in for a busy level: three characters built from primitives
// (13 parts each), 150 level props in six materials, a street of the game's
// models on both sides (houses, lamps, trees, cones from data/models), a
// scrolling water plane, two particle fountains, a trail and a HUD with
// handles, a fill bar, counters and a cut-out overlay. Drawn with the sun's
// shadows (argument 1) and without (0). Target: >= 60 frames per second with
// draw calls batched by material (both reported). Skips when no window can be
// opened.
#include "platform/camera/Camera.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SceneCollector.h"
#include "platform/render/SpriteTextures.h"
#include "platform/render/Texture.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"
#include "platform/window/GL.h"
#include "platform/window/WindowBackend.h"
#include "tests/support/UiChild.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <memory>

namespace platform {
namespace {

using test::UiChild;

// Each call makes a new material, so parts can be batched by material only when the caller keeps
// the returned pointer and hands it to all of them.
std::shared_ptr<Material> Colored(const Color& c) {
    auto m = std::make_shared<Material>();
    m->color = c;
    return m;
}

// Position and scale are local: under a character they are offsets from its root, and with a null
// parent they place the part directly in the world. The material is shared rather than copied per
// part, which keeps batching by material possible.
MeshRenderer* Part(Transform* parent, PrimitiveType mesh, const Vector3& at, const Vector3& scale,
                   const std::shared_ptr<Material>& m) {
    auto* r = GameObject::Create("part", parent)->AddComponent<MeshRenderer>();
    r->mesh = mesh;
    r->SetSharedMaterial(m);
    r->transform().SetLocalPosition(at);
    r->transform().SetLocalScale(scale);
    return r;
}

// A figure of 13 primitives: pelvis, spine, head, and two segments per limb plus hands and feet.
Transform* Character(const Vector3& at, const std::shared_ptr<Material>& body, const std::shared_ptr<Material>& skin) {
    // The root gets no renderer of its own; it exists so that moving one transform carries all the
    // parts along.
    Transform* root = &GameObject::Create("character")->transform();
    root->SetPosition(at);
    Part(root, PrimitiveType::Cube, {0, 1.0f, 0}, {0.4f, 0.25f, 0.25f}, body);
    Part(root, PrimitiveType::Capsule, {0, 1.45f, 0}, {0.4f, 0.3f, 0.25f}, body);
    Part(root, PrimitiveType::Sphere, {0, 2.0f, 0}, {0.35f, 0.35f, 0.35f}, skin);
    // Mirrored about x = 0 with five parts a side, which with the three above gives 3 + 2 * 5 =
    // 13.
    for (float side : {-1.0f, 1.0f}) {
        Part(root, PrimitiveType::Capsule, {0.3f * side, 1.55f, 0}, {0.12f, 0.2f, 0.12f}, body);
        Part(root, PrimitiveType::Capsule, {0.3f * side, 1.15f, 0}, {0.1f, 0.2f, 0.1f}, skin);
        Part(root, PrimitiveType::Sphere, {0.3f * side, 0.9f, 0}, {0.12f, 0.12f, 0.12f}, skin);
        Part(root, PrimitiveType::Capsule, {0.12f * side, 0.55f, 0}, {0.14f, 0.25f, 0.14f}, body);
        Part(root, PrimitiveType::Cube, {0.12f * side, 0.08f, 0.08f}, {0.15f, 0.1f, 0.3f}, body);
    }
    return root;
}

std::shared_ptr<Texture> Checker() {
    std::vector<std::uint8_t> rgba(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Integer division finds the 8-pixel square, and the parity of column plus row picks
            // the shade: pixel (9, 2) is in column 1, row 0, sum 1, so it is dark, while (9, 10)
            // gives 1 + 1 = 2 and is light.
            bool light = ((x / 8) + (y / 8)) % 2 == 0;
            // Rows follow one another at four bytes a pixel, so pixel (9, 2) starts at byte (2 *
            // 64 + 9) * 4 = 548.
            std::uint8_t* p = &rgba[size_t(y * 64 + x) * 4];
            p[0] = light ? 90 : 40;
            p[1] = light ? 160 : 110;
            p[2] = 230;
            p[3] = 255;
        }
    return std::make_shared<Texture>("water", 64, 64, std::move(rgba));
}

// Keeps hold of what Animate changes each frame. The raw pointers own nothing, so they must not be
// used after their scene objects are gone; both benchmarks declare the level after the engine, so
// it is destroyed first.
struct BusyLevel {
    std::vector<Transform*> characters;
    std::shared_ptr<Material> water;
    Text* coins = nullptr;
    Image* bar = nullptr;
};

// Positions and sizes are in canvas units. At a scale of 0.5 the 540-pixel window width
// corresponds to 1080 units, which is the width given to the shade below.
void BuildHud(BusyLevel& level) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>()->SetScaleFactor(0.5f);
    auto circle = std::make_shared<Sprite>();
    circle->shape = Sprite::Shape::Circle;
    circle->size = Vector2(128, 128);
    for (int i = 0; i < 5; ++i) {
        Image* handle = UiChild<Image>(canvas, {140, 140}, {-400.0f + 200.0f * float(i), -700});
        handle->sprite = circle;
        handle->color = Color(1, 1, 1, 0.8f);
    }
    level.bar = UiChild<Image>(canvas, {800, 60}, {0, 850});
    level.bar->type = Image::Type::Filled;
    level.bar->fillMethod = FillMethod::Horizontal;
    level.bar->color = Color(1.0f, 0.6f, 0.1f);
    level.coins = UiChild<Text>(canvas, {400, 80}, {300, 750});
    level.coins->fontSize = 60;
    level.coins->color = Color::yellow;
    Text* title = UiChild<Text>(canvas, {900, 100}, {0, 650});
    title->text = "<b>LEVEL 12</b>";
    title->fontSize = 80;
    title->alignment = TextAnchor::MiddleCenter;
    // The mask marks its area in the stencil without showing its own image. The shade is its child
    // and draws where the stencil does not match, so it darkens the surroundings and leaves the
    // hole clear; with the usual comparison it would fill the hole instead.
    Image* hole = UiChild<Image>(canvas, {300, 300}, {0, -300});
    hole->gameObject().AddComponent<Mask>()->showMaskGraphic = false;
    Image* shade = UiChild<Image>(&hole->gameObject(), {1080, 900}, {0, 0});
    shade->color = Color(0, 0, 0, 0.5f);
    shade->material.stencilComp = CompareFunction::NotEqual;
}

// Houses, lamps, trees and cones along both sides of the props, as the levels' streets and parks have them.
void BuildStreet() {
    // The order matters: the loop below picks by index, and indices 0 and 4 are the two buildings
    // that get the wider offset.
    const char* names[] = {"building_a", "lamp", "tree", "cone", "shop", "pine"};
    std::shared_ptr<Model> models[6];
    for (int i = 0; i < 6; ++i)
        models[i] = Model::LoadGlb(std::string(LIMBRUSH_DATA_DIR) + "/models/" + names[i] + ".glb", names[i]);
    // Even indices go left and odd ones right, and i / 2 is the row, so both sides of a row show
    // the same model. For i = 8 the side is -1, the row 4 and the kind 4 (shop), placed at x =
    // -16, z = 12. The 18 rows reach z = 51, and each of the six models is used six times.
    for (int i = 0; i < 36; ++i) {
        float side = i % 2 ? 1.0f : -1.0f;
        int kind = (i / 2) % 6;
        auto* r = GameObject::Create("scenery")->AddComponent<MeshRenderer>();
        r->model = models[kind];
        float out = kind == 0 || kind == 4 ? 16.0f : 12.0f;
        r->transform().SetPosition({side * out, 0, float(i / 2) * 3.0f});
        r->transform().SetEulerAngles({0, side > 0 ? 0.0f : 180.0f, 0});
    }
}

void BuildLevel(BusyLevel& level) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    cam->transform().SetPosition({0, 4, -9});
    cam->transform().LookAt(Vector3(0, 1, 4));

    Part(nullptr, PrimitiveType::Plane, {0, 0, 10}, {2, 1, 4}, Colored(Color(0.3f, 0.6f, 0.3f)));
    level.water = std::make_shared<Material>();
    level.water->mainTexture = Checker();
    level.water->mainTextureScale = Vector2(6, 6);
    Part(nullptr, PrimitiveType::Plane, {22, -0.1f, 10}, {2, 1, 4}, level.water);

    const Color palette[6] = {{0.8f, 0.2f, 0.2f}, {0.9f, 0.8f, 0.2f}, {0.3f, 0.4f, 0.9f},
                              {0.6f, 0.4f, 0.2f}, {0.5f, 0.5f, 0.5f}, {0.9f, 0.5f, 0.8f}};
    std::shared_ptr<Material> materials[6];
    // Made once, outside the prop loop, so that 25 props share each material instead of bringing
    // 150 separate ones.
    for (int i = 0; i < 6; ++i) materials[i] = Colored(palette[i]);
    const PrimitiveType meshes[4] = {PrimitiveType::Cube, PrimitiveType::Cylinder, PrimitiveType::Sphere,
                                     PrimitiveType::Capsule};
    // Ten columns from x = -9 to 9 and 15 rows from z = 0 to 42. Prop 37 lands at x = 7 * 2 - 9 =
    // 5, z = 9, as a cylinder in material 1. Mesh and material repeat together every 12 props, so
    // 12 different pairs occur.
    for (int i = 0; i < 150; ++i) {
        float x = float(i % 10) * 2.0f - 9.0f, z = float(i / 10) * 3.0f;
        Part(nullptr, meshes[i % 4], {x, 0.5f, z}, {0.6f, 0.6f, 0.6f}, materials[i % 6]);
    }
    auto body = Colored(Color(0.2f, 0.3f, 0.8f)), skin = Colored(Color(0.95f, 0.75f, 0.6f));
    for (float x : {-2.0f, 0.0f, 2.0f}) level.characters.push_back(Character({x, 0, 1}, body, skin));
    // Index 1 is the middle figure, so this must come after all three have been added.
    level.characters[1]->gameObject().AddComponent<TrailRenderer>()->time = 1.0f;

    for (float x : {-4.0f, 4.0f}) {
        auto* fx = GameObject::Create("fountain")->AddComponent<ParticleSystem>();
        fx->transform().SetPosition({x, 1, 3});
        // A turn of -90 degrees about x points the emitter's local z axis straight up.
        fx->transform().SetEulerAngles({-90, 0, 0});
        // At 100 particles a second, each living 2 seconds, a fountain levels off at about 200
        // live particles.
        fx->rateOverTime = 100.0f;
        fx->startLifetime = 2.0f;
        fx->startSize = 0.2f;
        fx->gravityModifier = 0.5f;
        fx->startColor = Color(0.6f, 0.9f, 1.0f, 0.8f);
    }
    BuildStreet();
    BuildHud(level);
}

// What changes every frame: characters move, the water scrolls, the counter counts.
void Animate(BusyLevel& level, int frame) {
    // Time comes from the frame number, not the clock, so a slow machine draws the same sequence
    // of frames as a fast one. At frame 90, t is 1.5 and the characters stand at z = 1 + 3 = 4;
    // they jump back to z = 1 every 5 seconds, when the bar also starts again from empty.
    float t = float(frame) / 60.0f;
    for (size_t i = 0; i < level.characters.size(); ++i)
        level.characters[i]->SetPosition({-2.0f + 2.0f * float(i), 0, 1.0f + std::fmod(t * 2.0f, 10.0f)});
    level.water->mainTextureOffset.y = t * 0.02f;
    level.coins->text = fmt::format("{} coins", frame);
    level.bar->SetFillAmount(std::fmod(t * 0.2f, 1.0f));
}

void BM_DrawBusyLevel(benchmark::State& state) {
    Engine engine;
    InstallUI(engine);
    InstallRender(engine);
    std::unique_ptr<WindowBackend> backend;
    try {
        backend = std::make_unique<WindowBackend>(engine, WindowSettings{540, 960, "draw bench", false});
    } catch (const WindowError& e) {
        // SkipWithError only marks the run, so the function has to return by itself before
        // touching the missing backend.
        state.SkipWithError(e.what());
        return;
    }
    backend->renderer().SetShadows(state.range(0) != 0);
    BusyLevel level;
    BuildLevel(level);
    int frame = 0;
    // 120 steps of 1/60 s make 2 seconds, exactly one particle lifetime, so the timed frames start
    // with the fountains at their steady count. The frame number carries on into the timed loop,
    // so the motion does not jump.
    for (int i = 0; i < 120; ++i) {  // fill the particle pools first
        Animate(level, frame++);
        engine.Step(1.0f / 60.0f);
    }
    for (auto _ : state) {
        Animate(level, frame++);
        backend->PumpEvents();
        engine.Step(1.0f / 60.0f);
        gl::Finish();  // count the rasterising, not only its submission
    }
    // A rate counter is divided by the elapsed time, and UseRealTime makes that wall time, so
    // frames over seconds gives frames per second.
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = double(backend->drawCalls());
    int renderers = 0;
    // Sums over every pass of the last frame, so an object listed in more than one pass is counted
    // once for each.
    for (const ScenePass& p : backend->lastFrame().passes()) renderers += int(p.opaque.size() + p.transparent.size());
    state.counters["mesh_instances"] = double(renderers);
}
// Wall time is used because time spent waiting in gl::Finish may not show up as CPU time of this
// thread.
BENCHMARK(BM_DrawBusyLevel)->ArgName("shadows")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The CPU side alone: walking the scene into a draw list, as every window frame does.
void BM_CollectBusyLevel(benchmark::State& state) {
    Engine engine;
    InstallRender(engine);
    BusyLevel level;
    BuildLevel(level);
    // The particles still need these 2 seconds to reach their steady count. The timed loop never
    // steps the engine, so it measures only Animate's changes and the collecting.
    for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60.0f);
    SceneCollector collector;
    DrawList list;
    int frame = 0;
    for (auto _ : state) {
        Animate(level, frame++);
        collector.Collect(list);
        benchmark::DoNotOptimize(list.DrawCallCount());
    }
    state.counters["draw_calls"] = double(list.DrawCallCount());
}
BENCHMARK(BM_CollectBusyLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform

BENCHMARK_MAIN();
