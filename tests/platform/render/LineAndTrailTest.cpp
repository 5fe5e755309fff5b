/*
 * Checks the ribbons that lines and trails produce, without drawing them. Points are set by hand
 * or laid by Advance, Collect turns them into triangles in the pass's world buffer, and the tests
 * read that buffer back. Each test creates an Engine before its first GameObject, and Viewer
 * supplies the pass and camera that Collect needs.
 */
#include "platform/core/Log.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

// A pass seen from (0, 0, -10) looking along +Z.
struct Viewer {
    DrawList list;
    // The pointer refers into list, so list must be declared first to be built first.
    ScenePass* pass = &list.AddPass();
    Viewer() {
        pass->settings.view = Matrix4x4::Translate({0, 0, 10});
        pass->settings.projection = Matrix4x4::Perspective(60, 1, 0.3f, 100);
    }
    RenderContext context() { return RenderContext::For(*pass); }
};

TEST(LineRenderer, DrawsARibbonOfItsWidthFacingTheCamera) {
    Engine engine;
    auto* line = GameObject::Create("string")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(0, {-2, 0, 0});
    line->SetPosition(1, {0, 0, 0});
    line->SetPosition(2, {2, 0, 0});
    line->SetWidth(0.5f);
    line->SetColor(Color::red);
    Viewer v;
    RenderContext c = v.context();
    line->Collect(c);
    const GeometryBuffer& g = v.pass->world;
    ASSERT_EQ(g.commands().size(), 1u);
    EXPECT_EQ(g.commands()[0].indexCount, 12u);  // two segments
    // Each of the three points gives a pair of vertices, one on each edge of the ribbon, which is
    // why the loop steps by 2.
    ASSERT_EQ(g.vertices().size(), 6u);
    for (size_t i = 0; i < 6; i += 2) {
        Vector3 across = g.vertices()[i + 1].position - g.vertices()[i].position;
        EXPECT_NEAR(across.magnitude(), 0.5f, 1e-5f);
        EXPECT_NEAR(std::abs(across.y), 0.5f, 1e-5f);  // across the line, in the view plane
        EXPECT_TRUE(g.vertices()[i].color == Color32(255, 0, 0, 255));
    }
}

TEST(LineRenderer, OutOfRangeIndexIsADevelopmentErrorAndChangesNothing) {
    Engine engine;
    Log::SetCapture(true);
    Log::ClearRecords();
    auto* line = GameObject::Create("aim")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    // With two positions the valid indices are 0 and 1, so 2 is just past the end. The call must
    // log one error and leave the points as they were.
    line->SetPosition(2, {5, 5, 5});
    EXPECT_TRUE(line->GetPosition(1) == Vector3::zero);
    EXPECT_EQ(Log::Records("error").size(), 1u);
    Log::SetCapture(false);
}

TEST(TrailRenderer, LaysPointsAsItMovesAndForgetsOldOnes) {
    Engine engine;
    auto* go = GameObject::Create("ball");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 1.0f;
    trail->minVertexDistance = 0.5f;
    for (int i = 0; i < 10; ++i) {
        go->transform().SetPosition({0.2f * float(i), 0, 0});
        trail->Advance(0.25f);
    }
    // Moved 1.8 in steps of 0.2: a point every 0.6 (first at 0), each kept for 1 s.
    ASSERT_EQ(trail->positionCount(), 2);
    // The point at 1.2 was laid three advances before the end, so it is 0.75 s old and stays. The
    // one at 0.6 is 1.5 s old and has gone.
    EXPECT_NEAR(trail->GetPosition(0).x, 1.2f, 1e-5f);
    EXPECT_NEAR(trail->GetPosition(1).x, 1.8f, 1e-5f);

    trail->Clear();
    // With emitting off, Advance adds no point at the object's own position. An endless time keeps
    // the two manual points through a 100 s advance.
    trail->emitting = false;
    trail->time = INFINITY;
    trail->AddPosition({0, 0, 0});
    trail->AddPosition({0, 3, 0});
    trail->Advance(100.0f);
    EXPECT_EQ(trail->positionCount(), 2);
    Viewer v;
    RenderContext c = v.context();
    trail->Collect(c);
    EXPECT_EQ(v.pass->world.commands()[0].indexCount, 6u);  // exactly the two laid points
}

}  // namespace
}  // namespace platform
