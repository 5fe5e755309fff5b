/*
 * Maps linear progress to eased progress with closed formulas. Evaluate widens its input to
 * double, EvaluateCurve picks the formula, and the result is narrowed back to float. Many in-out
 * curves are made from their "in" half by InOut, so a change to such a half must keep it at 0 for
 * 0 and 1 for 1. Progress is not clamped here.
 */
#include "platform/tween/Easing.h"

#include <array>
#include <cmath>

namespace platform {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBack = 1.70158;  // overshoot of the back curves
// InOut halves the curve it is given, and this larger constant makes up for that: the dip is about
// 0.2 before halving and 0.1 after, the same as InBack with kBack.
constexpr double kBackInOut = kBack * 1.525;

double OutBounce(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

double InBounce(double t) { return 1 - OutBounce(1 - t); }

// Elastic curves: a sine of the given period under an exponential envelope.
double InElastic(double t, double period) {
    // The envelope is still 2^-10 at t = 0, about 0.001, so the formula alone would miss 0
    // slightly; the ends are returned exactly.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // A quarter-period shift puts the sine at -1 when t is 1, so the negated product lands on 1.
    double s = period / 4;
    t -= 1;
    return -(std::pow(2.0, 10 * t) * std::sin((t - s) * (2 * kPi) / period));
}

double OutElastic(double t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const double period = 0.3;
    return std::pow(2.0, -10 * t) * std::sin((t - period / 4) * (2 * kPi) / period) + 1;
}

double InOutElastic(double t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const double period = 0.3 * 1.5;
    t *= 2;
    if (t < 1) return InElastic(t, period) / 2;
    // The second half mirrors the first: t = 0.75 has become 1.5 here and uses InElastic(0.5), the
    // same value that t = 0.25 uses.
    return 1 - InElastic(2 - t, period) / 2;
}

// Symmetric in-out form built from an "in" curve.
template <typename In>
double InOut(double t, In in) {
    // With x squared, 0.25 gives 0.5 * 0.5 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875. The
    // halves join at 0.5 only if in(1) is 1.
    return t < 0.5 ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

// Odd powers keep the sign of a negative base, which is why the cubic and quint "out" curves add 1
// while the quart one subtracts from 1.
double Power(double t, int n) {
    double r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

double EvaluateCurve(Ease ease, double t) {
    switch (ease) {
        // Recurses once, so defaultEase must never be Unset itself or this would not end.
        case Ease::Unset: return EvaluateCurve(Easing::defaultEase, t);
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2);
        case Ease::InOutQuad: return InOut(t, [](double x) { return x * x; });
        case Ease::InCubic: return Power(t, 3);
        case Ease::OutCubic: return Power(t - 1, 3) + 1;
        case Ease::InOutCubic: return InOut(t, [](double x) { return Power(x, 3); });
        case Ease::InQuart: return Power(t, 4);
        case Ease::OutQuart: return 1 - Power(t - 1, 4);
        case Ease::InOutQuart: return InOut(t, [](double x) { return Power(x, 4); });
        case Ease::InQuint: return Power(t, 5);
        case Ease::OutQuint: return Power(t - 1, 5) + 1;
        case Ease::InOutQuint: return InOut(t, [](double x) { return Power(x, 5); });
        case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0, 10 * (t - 1));
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            return t < 0.5 ? std::pow(2.0, 20 * t - 10) / 2 : (2 - std::pow(2.0, -20 * t + 10)) / 2;
        // The circular curves need t within [0, 1]; at 1.1 the root here would be of a negative
        // number and give NaN.
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc: return InOut(t, [](double x) { return 1 - std::sqrt(1 - x * x); });
        case Ease::InElastic: return InElastic(t, 0.3);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic: return InOutElastic(t);
        // Negative until t passes kBack / (kBack + 1), about 0.63, which makes the backward pull
        // before the move.
        case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            double u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Ease::InOutBack: return InOut(t, [](double x) { return x * x * ((kBackInOut + 1) * x - kBackInOut); });
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5 ? InBounce(t * 2) / 2 : OutBounce(t * 2 - 1) / 2 + 0.5;
    }
    // Reached only by a value outside the enum, which then plays as linear.
    return t;
}

// A new curve needs a row here, at its enum position, and a larger array size; a size without its
// row would leave an entry with no name.
constexpr std::array<EaseName, 32> kNames{{
    {"Unset", Ease::Unset},           {"Linear", Ease::Linear},
    {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},       {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},
    {"OutQuart", Ease::OutQuart},     {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
    {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},
    {"OutExpo", Ease::OutExpo},       {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
    {"InOutCirc", Ease::InOutCirc},   {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
    {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},
    {"OutBounce", Ease::OutBounce},   {"InOutBounce", Ease::InOutBounce},
}};

}  // namespace

float Easing::Evaluate(Ease ease, float t) { return static_cast<float>(EvaluateCurve(ease, static_cast<double>(t))); }

std::span<const EaseName> Easing::Names() { return kNames; }

}  // namespace platform
