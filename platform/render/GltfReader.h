#pragma once
// Turns one glTF 2.0 binary file into a Model: nodes with their local
// transforms and parents, one part per triangle primitive (positions,
// normals, texture coordinates, vertex colours, indices) and the materials
// (base colour factor, base-colour texture, KHR_materials_unlit, blended
// alpha). Every accessor is range-checked against its buffer, so a damaged
// file is a DataError naming the file, never a read outside the data.
// The only place that compiles the glTF parser itself.
#include "platform/render/Model.h"

#include <memory>
#include <string>

namespace platform {

class GltfReader {
public:
    GltfReader(std::string file, std::string name) : file_(std::move(file)), name_(std::move(name)) {}

    // Throws DataError naming the file.
    std::shared_ptr<Model> Read() const;

private:
    std::string file_;
    std::string name_;
};

}  // namespace platform
