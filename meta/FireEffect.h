#pragma once
// A burning surface: on its first frame it scatters `poolSize` copies of a flame
// effect over the vertices of `meshTransform`'s mesh (each at a uniformly chosen
// vertex, in world space). The pool is made once and never grows.
#include "platform/math/Vector3.h"
#include "platform/scene/MonoBehaviour.h"

#include <vector>

namespace platform {
class Mesh;
}

namespace game {

class FireEffect : public platform::MonoBehaviour {
public:
    platform::Ref<platform::Transform> meshTransform;
    platform::Ref<platform::GameObject> particleSystem;
    int poolSize = 1000;
    std::vector<platform::Ref<platform::GameObject>> particles;

    void Start() override;
    // A uniformly chosen vertex of the mesh, in world space (`meshTransform`'s).
    platform::Vector3 GetRandomPointOnMesh(const platform::Mesh& mesh) const;
};

}  // namespace game
