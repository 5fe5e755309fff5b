#pragma once
#include <span>
#include <string_view>

namespace platform {

// The easing curves of the tween library: Robert Penner's set plus linear. `Unset`
// is what a tween gets when nobody chose a curve; it plays as `Easing::defaultEase`.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

struct EaseName {
    std::string_view name;
    Ease ease;
};

class Easing {
public:
    static constexpr Ease defaultEase = Ease::OutQuad;

    // Eased progress for linear progress t in [0, 1]: 0 at 0 and 1 at 1; elastic and
    // back curves overshoot in between.
    static float Evaluate(Ease ease, float t);

    // Every curve with its scene-data name ("Linear", "InOutSine", ...), in enum order.
    static std::span<const EaseName> Names();
};

}  // namespace platform
