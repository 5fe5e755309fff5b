// One frame of UI work on a 300-element canvas: layout (canvas fit, content
// fitters, grids, scroll views, widget tints, 2D volumes), rebuilding the
// drawing order and hit-testing a point that misses everything, so every item
// is tested. Heap allocations per frame are reported
// (bench/CountingAllocator.h replaces operator new); the goal is at most 50 us per frame and no
// allocation, both when nothing changed and when every element re-lays.
#include "bench/CountingAllocator.h"
#include "platform/camera/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Physics2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <string>


namespace {

using namespace platform;

constexpr int kPanels = 10;
constexpr int kCellsPerPanel = 28;  // 10 panels + 10 labels + 280 buttons = 300 elements

RectTransform& Element(const std::string& name, Transform& parent, Vector2 size, Vector2 at) {
    GameObject* go = GameObject::Create(name, &parent);
    RectTransform& rt = RectTransform::Require(*go);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(at);
    return rt;
}

// Ten panels down the screen, each a grid of 28 buttons under a title; the
// first panel is a scroll view whose content fits its grid.
void BuildCanvas() {
    GameObject* canvas = GameObject::Create("Canvas");
    RectTransform::Require(*canvas);
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Canvas>();
    for (int p = 0; p < kPanels; ++p) {
        RectTransform& panel = Element("Panel", canvas->transform(), {1000, 180}, {0, 850.0f - 190.0f * float(p)});
        panel.gameObject().AddComponent<Image>();
        Element("Title", panel, {1000, 40}, {0, 70}).gameObject().AddComponent<Text>()->text = "<b>Panel</b>";
        RectTransform* content = &panel;
        if (p == 0) {
            content = &Element("Content", panel, {1000, 180}, {});
            panel.gameObject().AddComponent<ScrollRect>()->content = content;
            content->gameObject().AddComponent<ContentSizeFitter>()->verticalFit =
                ContentSizeFitter::FitMode::PreferredSize;
        }
        auto* grid = content->gameObject().AddComponent<GridLayoutGroup>();
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 14;
        grid->cellSize = {64, 64};
        grid->spacing = {6, 6};
        for (int c = 0; c < kCellsPerPanel; ++c) {
            GameObject& cell = Element("Cell", *content, {1, 1}, {}).gameObject();
            cell.AddComponent<Image>();
            cell.AddComponent<Button>();
        }
    }
}

void UiFrame() {
    Canvas::FitAllToScreen();
    ContentSizeFitter::FitAll();
    GridLayoutGroup::LayoutAll();
    ScrollRect::UpdateAll(1.0f / 60.0f);
    Selectable::ApplyTints();
    Physics2D::Step();
    UiDrawList& list = UiDrawList::Shared();
    list.Build();
    benchmark::DoNotOptimize(list.RaycastTop({3, 3}));
}

void RunFrames(benchmark::State& state, bool resizeEveryFrame) {
    Screen::Reset();
    Engine engine;
    BuildCanvas();
    for (int i = 0; i < 10; ++i) UiFrame();
    const long long before = bench::allocations;
    int frame = 0;
    for (auto _ : state) {
        if (resizeEveryFrame) Screen::width = (++frame & 1) ? 1079 : 1080;  // every element re-lays
        UiFrame();
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(bench::allocations - before) / double(state.iterations()));
    state.counters["items"] = double(UiDrawList::Shared().items().size());
    Screen::Reset();
}

void BM_UiLayoutAndHitTest300(benchmark::State& state) { RunFrames(state, false); }
void BM_UiRelayoutAndHitTest300(benchmark::State& state) { RunFrames(state, true); }

BENCHMARK(BM_UiLayoutAndHitTest300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiRelayoutAndHitTest300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
