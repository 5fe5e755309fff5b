#include "platform/render/Model.h"

#include "platform/render/GltfReader.h"

#include <algorithm>
#include <cmath>

namespace platform {

int Model::FindNode(const std::string& nodeName) const {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == nodeName) return int(i);
    return -1;
}

void Model::Finish() {
    // Parents may come after their children in the file, so resolve each
    // chain from its root; hierarchies are shallow.
    for (ModelNode& node : nodes) {
        node.toModel = node.local;
        for (int p = node.parent; p >= 0; p = nodes[size_t(p)].parent) node.toModel = nodes[size_t(p)].local * node.toModel;
    }
    float largest = 0.0f;
    for (const ModelPart& part : parts) {
        const Matrix4x4& m = nodes[size_t(part.node)].toModel;
        for (const Vector3& v : part.mesh.vertices) largest = std::max(largest, m.MultiplyPoint3x4(v).sqrMagnitude());
    }
    radius_ = std::sqrt(largest);
}

std::shared_ptr<Model> Model::LoadGlb(const std::string& file, const std::string& name) {
    return GltfReader(file, name).Read();
}

}  // namespace platform
