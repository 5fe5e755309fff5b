#pragma once
// The scene-wide look: the sky material (its colour is the zenith, with its
// horizon and ground colours below), the ambient light and the sun.
// Levels swap the sky (`RenderSettings::skybox = level.sky`).
#include "platform/core/RunLocal.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"

#include <memory>

namespace platform {

struct RenderSettings {
    static inline RunLocal<std::shared_ptr<Material>> skybox;
    static inline RunLocal<Color> ambientLight{0.4f, 0.42f, 0.46f, 1.0f};
    // Where the sunlight travels.
    static inline RunLocal<Vector3> sunDirection{-0.32f, -0.77f, 0.56f};
    static inline RunLocal<Color> sunColor{0.75f, 0.72f, 0.68f, 1.0f};

    static void Reset() {
        skybox.reset();
        ambientLight = Color(0.4f, 0.42f, 0.46f, 1.0f);
        sunDirection = Vector3(-0.32f, -0.77f, 0.56f);
        sunColor = Color(0.75f, 0.72f, 0.68f, 1.0f);
    }
};

}  // namespace platform
