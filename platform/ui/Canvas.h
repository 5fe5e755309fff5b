#pragma once
// The root of a UI tree, drawn over the screen. A root canvas (one with no
// canvas above it) is placed over the whole screen every frame: centred, scaled
// by its scale factor and sized to the screen in canvas units, so its children
// are laid out in reference pixels while their world positions are screen
// pixels. Canvases draw in ascending `sortingOrder` (later ones on top); a
// nested canvas with `overrideSorting` draws its subtree with its own order.
#include "platform/scene/Component.h"

#include <vector>

namespace platform {

class RectTransform;

class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay = 0 };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;

    // The scale in force: the CanvasScaler's when the root canvas has an enabled one.
    float scaleFactor() const;
    // The scale used when there is no scaler.
    void SetScaleFactor(float scale) { scaleFactor_ = scale; }
    bool isRootCanvas() const;
    const Canvas& rootCanvas() const;
    RectTransform& rectTransform() const;

    // Places a root canvas over the screen (other canvases are left as they are).
    void FitScreen();
    static void FitAllToScreen();
    // Enabled canvases in the order they were enabled.
    static const std::vector<Canvas*>& allCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1.0f;
};

}  // namespace platform
