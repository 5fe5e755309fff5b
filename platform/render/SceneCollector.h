#pragma once
// Builds a frame's draw list from the scene, with no GPU involved (so tests
// and headless tools can look at what would be drawn): one pass per enabled
// camera in ascending depth, with the sky and light of RenderSettings and
// every live renderer the camera can see, then the UI.
#include "platform/render/DrawList.h"
#include "platform/render/UiCollector.h"

#include <vector>

namespace platform {

class Camera;
class Renderer;

class SceneCollector {
public:
    // Clears `list` and fills it for the current state of the scene.
    void Collect(DrawList& list);

private:
    void CollectPass(const Camera& camera, DrawList& list);

    struct Ordered {
        int sortingOrder;
        float depth;
        const Renderer* renderer;
    };
    std::vector<const Camera*> cameras_;
    std::vector<Ordered> ordered_;
    UiCollector ui_;
};

}  // namespace platform
