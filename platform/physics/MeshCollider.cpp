#include "platform/physics/MeshCollider.h"

#include "platform/core/Log.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/CollisionShapes.h"
#include "platform/scene/GameObject.h"

#include <cmath>

namespace platform {

namespace {

constexpr int kRingPoints = 16;

// A ring of points of the given radius at height y around the Y axis.
void AddRing(std::vector<Vector3>& out, float radius, float y) {
    for (int i = 0; i < kRingPoints; ++i) {
        const float a = 2.0f * Mathf::PI * float(i) / float(kRingPoints);
        out.emplace_back(radius * std::cos(a), y, radius * std::sin(a));
    }
}

// The two caps of a capsule (a sphere when the straight part has no length):
// rings of latitude on spheres of radius r centred at +-halfStraight.
std::vector<Vector3> RoundedPoints(float r, float halfStraight) {
    std::vector<Vector3> out{{0, halfStraight + r, 0}, {0, -halfStraight - r, 0}};
    constexpr int kLatitudes = 4;
    for (int k = 0; k <= kLatitudes; ++k) {
        const float lat = 0.5f * Mathf::PI * float(k) / float(kLatitudes);
        AddRing(out, r * std::cos(lat), halfStraight + r * std::sin(lat));
        AddRing(out, r * std::cos(lat), -halfStraight - r * std::sin(lat));
    }
    return out;
}

// The hull points of a primitive mesh; empty for an unknown name.
std::vector<Vector3> PrimitivePoints(const std::string& mesh) {
    if (mesh == "cube") {
        std::vector<Vector3> out;
        for (int i = 0; i < 8; ++i)
            out.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
        return out;
    }
    if (mesh == "sphere") return RoundedPoints(0.5f, 0.0f);
    if (mesh == "capsule") return RoundedPoints(0.5f, 0.5f);
    if (mesh == "cylinder") {
        std::vector<Vector3> out;
        AddRing(out, 0.5f, 1.0f);
        AddRing(out, 0.5f, -1.0f);
        return out;
    }
    if (mesh == "plane") return {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    if (mesh == "quad") return {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    return {};
}

}  // namespace

void MeshCollider::SetMesh(const std::string& mesh) {
    mesh_ = mesh;
    ShapeChanged();
}

void MeshCollider::SetVertices(const std::vector<Vector3>& vertices) {
    vertices_ = vertices;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale) const {
    const std::vector<Vector3> points = vertices_.empty() ? PrimitivePoints(mesh_) : vertices_;
    if (points.empty()) {
        Log::Error("MeshCollider on \"" + gameObject().name + "\" has no vertices and no known mesh \"" + mesh_ + "\"");
        return nullptr;
    }
    std::vector<btVector3> scaled;
    scaled.reserve(points.size());
    for (const Vector3& p : points) scaled.push_back(ToBullet(Vector3::Scale(p, scale)));
    return MakeConvexHullShape(scaled);
}

}  // namespace platform
