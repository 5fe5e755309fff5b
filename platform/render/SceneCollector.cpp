/*
 * Turns the current scene into a draw list: one pass per camera in rising depth, then the UI, then
 * Finish. A pass first gets its camera's matrices and clear mode, next the sky, light, shadow and
 * fog from RenderSettings, and only then geometry from the live renderers. The camera and renderer
 * lists are scratch storage, refilled on each use and kept as members to save allocations.
 */
#include "platform/render/SceneCollector.h"

#include "platform/camera/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShadowFrustum.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace platform {
namespace {

ClearMode ClearFor(CameraClearFlags flags) {
    switch (flags) {
        case CameraClearFlags::Skybox: return ClearMode::Sky;
        case CameraClearFlags::SolidColor: return ClearMode::SolidColor;
        case CameraClearFlags::Depth: return ClearMode::DepthOnly;
        case CameraClearFlags::Nothing: return ClearMode::Nothing;
    }
    return ClearMode::Sky;
}

// Needs view, projection, clear and background already set in `s`, since the camera position,
// shadow box and fog colour are derived from them. Without a skybox material the sky colours in
// `s` stay as they were.
void ApplyRenderSettings(PassSettings& s) {
    if (const Material* sky = RenderSettings::skybox.get()) {
        s.skyZenith = sky->color;
        s.skyHorizon = sky->horizonColor;
        s.skyGround = sky->groundColor;
    }
    s.light.direction = RenderSettings::sunDirection;
    s.light.color = RenderSettings::sunColor;
    s.light.ambient = RenderSettings::ambientLight;
    s.cameraPosition = s.view.inverse().GetPosition();
    s.shadow.enabled = RenderSettings::sunShadows;
    s.shadow.strength = RenderSettings::shadowStrength;
    if (s.shadow.enabled)
        s.shadow.viewProj = ShadowFrustum::Fit(s.view, s.projection, s.light.direction, RenderSettings::shadowDistance,
                                               RenderSettings::shadowMapSize);
    // Distant things fade into what is behind them: the horizon under a sky, else the background.
    // This has to follow the skybox block, which may change skyHorizon.
    s.fog = {RenderSettings::fog, RenderSettings::fogStart, RenderSettings::fogEnd,
             s.clear == ClearMode::Sky ? s.skyHorizon : s.background};
}

}  // namespace

void SceneCollector::Collect(DrawList& list) {
    list.Clear();
    cameras_.assign(Camera::allCameras().begin(), Camera::allCameras().end());
    // Stable, so cameras of equal depth keep their allCameras order; sorting the copy leaves that
    // list untouched.
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* camera : cameras_) CollectPass(*camera, list);
    ui_.Collect(list.ui());
    list.Finish();
}

void SceneCollector::CollectPass(const Camera& camera, DrawList& list) {
    ScenePass& pass = list.AddPass();
    PassSettings& s = pass.settings;
    s.view = camera.worldToCameraMatrix();
    s.projection = camera.projectionMatrix();
    s.clear = ClearFor(camera.clearFlags);
    s.background = camera.backgroundColor;
    ApplyRenderSettings(s);
    RenderContext context = RenderContext::For(pass);
    // Meshes go straight to their batches; the rest draws in sorting order,
    // far to near within an order.
    ordered_.clear();
    for (const Renderer* r : Renderer::live()) {
        if (!r->buildsGeometry()) {
            r->Collect(context);
            continue;
        }
        float depth = s.view.MultiplyPoint3x4(r->transform().position()).z;
        ordered_.push_back({r->sortingOrder, depth, r});
    }
    // For example, order 0 at depths 5 and 9 plus order 1 at depth 20 draw as 9, 5, 20. Full ties
    // keep the order in which the renderers were enabled.
    std::stable_sort(ordered_.begin(), ordered_.end(), [](const Ordered& a, const Ordered& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.depth > b.depth;
    });
    for (const Ordered& o : ordered_) o.renderer->Collect(context);
}

}  // namespace platform
