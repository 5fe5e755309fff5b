#pragma once
// The scene-wide look: the sky material (its colour is the zenith, with its
// horizon and ground colours below), the ambient light, the sun and the
// shadows it casts (how much of the sunlight a shadow takes away, and how
// far from the camera shadows reach), and the fog that fades distant things
// into the sky's horizon colour between `fogStart` and `fogEnd` metres.
// Levels swap the sky (`RenderSettings::skybox = level.sky`). Whether a
// device draws shadows at all is the window's setting "render.shadows".
#include "platform/core/RunLocal.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"

#include <memory>

namespace platform {

struct RenderSettings {
    static inline RunLocal<std::shared_ptr<Material>> skybox;
    static inline RunLocal<Color> ambientLight{0.56f, 0.58f, 0.64f, 1.0f};
    // Where the sunlight travels.
    static inline RunLocal<Vector3> sunDirection{-0.32f, -0.77f, 0.56f};
    static inline RunLocal<Color> sunColor{0.6f, 0.58f, 0.52f, 1.0f};
    static inline RunLocal<bool> sunShadows{true};
    static inline RunLocal<float> shadowStrength{0.6f};
    static inline RunLocal<float> shadowDistance{28.0f};
    static inline RunLocal<int> shadowMapSize{512};  // texels on a side
    static inline RunLocal<bool> fog{true};
    static inline RunLocal<float> fogStart{30.0f};
    static inline RunLocal<float> fogEnd{110.0f};

    static void Reset() {
        skybox.reset();
        ambientLight = Color(0.56f, 0.58f, 0.64f, 1.0f);
        sunDirection = Vector3(-0.32f, -0.77f, 0.56f);
        sunColor = Color(0.6f, 0.58f, 0.52f, 1.0f);
        sunShadows = true;
        shadowStrength = 0.6f;
        shadowDistance = 28.0f;
        shadowMapSize = 512;
        fog = true;
        fogStart = 30.0f;
        fogEnd = 110.0f;
    }
};

}  // namespace platform
