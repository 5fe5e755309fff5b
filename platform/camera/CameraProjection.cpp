/*
 * Converts between world and screen points by way of the camera's three axes and normalised
 * coordinates that run from -1 to 1 across the screen. World to screen divides by depth; the way
 * back multiplies by it, and both the point and ray conversions share that one step. The matrices
 * are built separately by the math library from the same fields.
 */
#include "platform/camera/CameraProjection.h"

#include <cmath>

namespace platform {

// The projection is worked out in double precision: a pixel round trip then
// loses only what the float world point itself cannot hold.
namespace {

constexpr double kMinDepth = 1e-6;

struct Basis {
    double right[3], up[3], forward[3];
};

Basis AxesOf(const Quaternion& q) {
    const Vector3 r = q * Vector3::right, u = q * Vector3::up, f = q * Vector3::forward;
    return {{r.x, r.y, r.z}, {u.x, u.y, u.z}, {f.x, f.y, f.z}};
}

double Dot(const double (&a)[3], double x, double y, double z) { return a[0] * x + a[1] * y + a[2] * z; }

}  // namespace

// Halves the angle and turns it into radians in one factor, pi / 360: 60 degrees gives tan(30°),
// about 0.577.
double CameraProjection::TanHalf() const { return std::tan(double(fieldOfView) * (3.14159265358979323846 / 360.0)); }

Vector3 CameraProjection::WorldToScreenPoint(const Vector3& world) const {
    const Basis b = AxesOf(rotation);
    const double dx = double(world.x) - position.x, dy = double(world.y) - position.y, dz = double(world.z) - position.z;
    const double x = Dot(b.right, dx, dy, dz), y = Dot(b.up, dx, dy, dz), z = Dot(b.forward, dx, dy, dz);
    // Keeps the divisions below finite. A z of -1e-7 is also replaced by +1e-6, but the returned
    // depth is still the original z.
    const double depth = std::fabs(z) < kMinDepth ? kMinDepth : z;
    const double ndcX = x / (depth * TanHalf() * aspect);
    const double ndcY = y / (depth * TanHalf());
    return {float((ndcX + 1.0) * 0.5 * pixelWidth), float((ndcY + 1.0) * 0.5 * pixelHeight), float(z)};
}

Vector3 CameraProjection::ToWorld(const Vector3& screen, double depth) const {
    const Basis b = AxesOf(rotation);
    // With a width of 1080, pixel 540 gives 0 and pixel 270 gives 270 / 1080 * 2 - 1 = -0.5.
    const double ndcX = double(screen.x) / pixelWidth * 2.0 - 1.0;
    const double ndcY = double(screen.y) / pixelHeight * 2.0 - 1.0;
    const double x = ndcX * TanHalf() * aspect * depth, y = ndcY * TanHalf() * depth;
    auto axis = [&](int i) { return position[i] + b.right[i] * x + b.up[i] * y + b.forward[i] * depth; };
    return {float(axis(0)), float(axis(1)), float(axis(2))};
}

Vector3 CameraProjection::ScreenToWorldPoint(const Vector3& screen) const { return ToWorld(screen, screen.z); }

Ray CameraProjection::ScreenPointToRay(const Vector3& screen) const {
    const Vector3 origin = ToWorld(screen, nearClipPlane);
    // The direction joins two points under the same pixel, one unit of depth apart, so it stays
    // usable even when the near plane is at zero.
    return Ray(origin, ToWorld(screen, double(nearClipPlane) + 1.0) - origin);
}

Matrix4x4 CameraProjection::worldToCameraMatrix() const {
    return Matrix4x4::TRS(position, rotation, Vector3::one).inverse();
}

Matrix4x4 CameraProjection::projectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

}  // namespace platform
