/*
 * Samples single curves at chosen times and checks linear, smooth and rotation interpolation
 * between keys and holding beyond them. Curve parses a curve through the real clip reader, so the
 * samples also depend on what that accepts. The hint passed to each sample carries the last
 * segment from call to call, and a wrong one must not change the result.
 */
#include "platform/animation/AnimationJson.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Wraps one curve in a 2 s clip, so key times must lie within 0 to 2.
ClipCurve Curve(const char* json) {
    auto doc = nlohmann::json::parse(std::string(R"({"length": 2, "curves": [)") + json + "]}");
    return AnimationJson::ReadClip(doc, "clips/test").curves[0];
}

struct SampleCase {
    const char* what;
    float time;
    Vector3 expected;
};

TEST(ClipSampling, LinearPositionTable) {
    ClipCurve c = Curve(R"({"path": "a", "property": "localPosition", "keys": [
        {"time": 0.5, "value": [0, 0, 0]}, {"time": 1, "value": [1, 2, 0]}, {"time": 2, "value": [1, 2, 4]}]})");
    const SampleCase cases[] = {
        {"before the first key holds it", 0.0f, {0, 0, 0}},
        {"between keys", 0.75f, {0.5f, 1, 0}},
        {"on a key", 1.0f, {1, 2, 0}},
        {"second segment", 1.5f, {1, 2, 2}},
        {"after the last key holds it", 3.0f, {1, 2, 4}},
    };
    // Shared by all rows, whose times rise. At 0.75, halfway from 0.5 to 1, the value is half of
    // (1, 2, 0).
    int hint = 0;
    for (const SampleCase& s : cases) {
        Vector3 v = c.SampleVector(s.time, hint);
        EXPECT_NEAR(Vector3::Distance(v, s.expected), 0.0f, 1e-6f) << s.what;
    }
    hint = 0;
    EXPECT_NEAR(c.SampleVector(1.75f, hint).z, 3.0f, 1e-6f) << "a stale hint still finds the segment";
}

TEST(ClipSampling, SmoothCurvesPassThroughKeysAndEaseAtTheEnds) {
    ClipCurve c = Curve(R"({"path": "a", "property": "localScale", "interpolation": "smooth", "keys": [
        {"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [2, 2, 2]}, {"time": 2, "value": [1, 1, 1]}]})");
    int hint = 0;
    EXPECT_FLOAT_EQ(c.SampleVector(1.0f, hint).x, 2.0f);
    EXPECT_NEAR(c.SampleVector(0.5f, hint).x, 1.5f, 1e-6f) << "flat ends and a flat top meet symmetrically";
    // A straight line would give 1.1 here and 1.9 at time 0.9.
    EXPECT_LT(c.SampleVector(0.1f, hint).x, 1.1f) << "eases out of the first key slower than linear";
    EXPECT_GT(c.SampleVector(0.9f, hint).x, 1.9f) << "and into the top";
}

TEST(ClipSampling, RotationsTakeTheShortWay) {
    ClipCurve linear = Curve(R"({"path": "a", "property": "localRotation", "keys": [
        {"time": 0, "value": [0, 0, 0]}, {"time": 2, "value": [0, 90, 0]}]})");
    // The raw numbers are 340 degrees apart, but the rotations just 20.
    ClipCurve wrap = Curve(R"({"path": "a", "property": "localRotation", "interpolation": "smooth", "keys": [
        {"time": 0, "value": [0, 170, 0]}, {"time": 2, "value": [0, -170, 0]}]})");
    int hint = 0;
    EXPECT_NEAR(Quaternion::Angle(linear.SampleRotation(1.0f, hint), Quaternion::Euler(0, 45, 0)), 0.0f, 0.05f);
    hint = 0;
    EXPECT_NEAR(Quaternion::Angle(wrap.SampleRotation(1.0f, hint), Quaternion::Euler(0, 180, 0)), 0.0f, 0.05f)
        << "170 to -170 goes through 180, not through 0";
}

}  // namespace
}  // namespace platform
