#pragma once
// A collider shaped like a mesh, for pins and props: the convex hull of either
// the listed `vertices` (local space) or, when there are none, of a primitive
// mesh named by `mesh` ("cube", "sphere", "capsule", "cylinder", "plane",
// "quad", in the engine's primitive sizes). The hull is always convex: `convex`
// is accepted from data, and a concave mesh is approximated by its hull.
#include "platform/physics/Collider.h"

#include <string>
#include <vector>

namespace platform {

class MeshCollider : public Collider {
public:
    bool convex() const { return convex_; }
    void SetConvex(bool convex) { convex_ = convex; }
    const std::string& mesh() const { return mesh_; }
    void SetMesh(const std::string& mesh);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(const std::vector<Vector3>& vertices);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

private:
    bool convex_ = true;
    std::string mesh_;
    std::vector<Vector3> vertices_;
};

}  // namespace platform
