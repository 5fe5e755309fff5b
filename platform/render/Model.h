#pragma once
// A model read from a glTF 2.0 binary file (data/models/NAME.glb): its node
// hierarchy and, per node that carries a mesh, one part per mesh primitive
// with its geometry and material (base colour, base-colour texture, unlit,
// blended alpha). Everything stays on the CPU, so headless runs and the data
// checker load models without any GPU state; the window uploads each part's
// mesh once.
//
// The file's right-handed axes (+Y up, +Z forward, -X right) become the
// engine's left-handed ones by mirroring X, which also turns the file's
// counter-clockwise fronts into our clockwise ones. Texture coordinates are
// flipped to our bottom-up pictures. The file's linear colours (base colour
// factor, vertex colours) become display values like every other colour.
#include "platform/math/Matrix4x4.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct ModelNode {
    std::string name;
    int parent = -1;                          // index into nodes, -1 for a root
    Matrix4x4 local = Matrix4x4::identity;    // relative to the parent
    Matrix4x4 toModel = Matrix4x4::identity;  // relative to the model's origin
};

// One drawable piece: a mesh primitive placed by its node.
struct ModelPart {
    int node = 0;
    Mesh mesh;
    std::shared_ptr<Material> material;
};

class Model {
public:
    std::string name;
    std::vector<ModelNode> nodes;
    std::vector<ModelPart> parts;

    // Radius around the model's origin that holds every part.
    float radius() const { return radius_; }
    // Index of the first node of that name, -1 when there is none.
    int FindNode(const std::string& nodeName) const;

    // Fills each node's `toModel` from the hierarchy and the bounding radius
    // from the parts; call once the nodes and parts are in place.
    void Finish();

    // Reads `file`; throws DataError naming the file for a missing,
    // truncated or malformed model.
    static std::shared_ptr<Model> LoadGlb(const std::string& file, const std::string& name);

private:
    float radius_ = 0.0f;
};

}  // namespace platform
