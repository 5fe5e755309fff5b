/*
 * Loads a binary glTF file with tinygltf and converts it to the engine's Model, throwing DataError
 * when a check fails. Materials are read first, in file order, because mesh parts refer to them by
 * index; nodes follow, and each primitive of a node's mesh becomes one part. Geometry reaches the
 * meshes through Accessors, which resolves an accessor to its view and buffer and checks the byte
 * range before decoding. X is negated in node matrices, positions and normals alike, and the
 * triangle winding is swapped to match, so these places must change together.
 */
#include "platform/render/GltfReader.h"

#include "platform/render/Texture.h"
#include "platform/scene/DataError.h"

// The parser's implementation lives in this file only. Images decode through
// the distribution's stb_image library, which the engine links already.
#include <stb/stb_image.h>
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_INCLUDE_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

// glTF colours are linear light; the engine's colours are the display
// values artists pick (sRGB), so each channel is encoded on the way in.
float ToDisplay(double linear) {
    // Factors outside 0..1 are clamped first, which also keeps a negative base out of the pow
    // below.
    double c = std::clamp(linear, 0.0, 1.0);
    // The sRGB curve is a straight line near black and a power curve above it: linear 0.002 gives
    // about 0.026, linear 0.5 gives about 0.735.
    return float(c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055);
}

// Reads four doubles, so callers must supply an alpha. Alpha is coverage rather than light and
// passes through without the curve.
Color DisplayColor(const double* rgba) {
    return Color(ToDisplay(rgba[0]), ToDisplay(rgba[1]), ToDisplay(rgba[2]), float(rgba[3]));
}

// The file's X axis points the other way than ours.
Matrix4x4 MirrorX(const Matrix4x4& m) {
    // This is S * m * S with S = diag(-1, 1, 1, 1): the same transform expressed in the mirrored
    // space. Element (0, 0) is negated twice and keeps its sign, while a translation of (2, 3, 4)
    // becomes (-2, 3, 4).
    Matrix4x4 r = m;
    for (int i = 0; i < 4; ++i) {
        r(0, i) = -r(0, i);
        r(i, 0) = -r(i, 0);
    }
    return r;
}

// Gives a node's local transform in engine space. A full 16-number matrix takes precedence;
// otherwise translation, rotation and scale are combined, with identity values standing in for the
// ones the file omits.
Matrix4x4 NodeMatrix(const tinygltf::Node& node) {
    Matrix4x4 m = Matrix4x4::identity;
    if (node.matrix.size() == 16) {
        // glTF lists matrices column by column, and the numbers are copied index for index, so
        // this relies on m.m having the same layout.
        for (int i = 0; i < 16; ++i) m.m[i] = float(node.matrix[size_t(i)]);
        return MirrorX(m);
    }
    Vector3 t, s(1, 1, 1);
    Quaternion q(0, 0, 0, 1);
    if (node.translation.size() == 3) t = Vector3(float(node.translation[0]), float(node.translation[1]), float(node.translation[2]));
    if (node.scale.size() == 3) s = Vector3(float(node.scale[0]), float(node.scale[1]), float(node.scale[2]));
    // glTF stores quaternions as x, y, z, w, the order passed on here. The rotation is still in
    // the file's axes until MirrorX converts the combined matrix.
    if (node.rotation.size() == 4)
        q = Quaternion(float(node.rotation[0]), float(node.rotation[1]), float(node.rotation[2]), float(node.rotation[3]));
    return MirrorX(Matrix4x4::TRS(t, q, s));
}

// Reads one file's accessors, range-checked.
class Accessors {
public:
    // Keeps references only, so the model and the file name must outlive this object.
    Accessors(const tinygltf::Model& model, const std::string& file) : model_(model), file_(file) {}

    [[noreturn]] void Fail(const std::string& message) const { throw DataError(file_, "", "", message); }

    // Calls `visit` with each element of accessor `index` as up to four
    // numbers (integers normalised when the accessor says so, or when
    // `normalise` forces it for colours); doubles hold every index exactly.
    template <class F>
    void ForEach(int index, int wantComponents, bool normalise, F&& visit) const {
        const tinygltf::Accessor& a = Get(index);
        const int components = tinygltf::GetNumComponentsInType(std::uint32_t(a.type));
        const int size = tinygltf::GetComponentSizeInBytes(std::uint32_t(a.componentType));
        // More components than wanted are accepted, so a reader asking for 3 also takes
        // four-component colours.
        if (components < wantComponents || components > 4 || size <= 0) Fail("accessor " + std::to_string(index) + " has the wrong type");
        const tinygltf::BufferView& view = model_.bufferViews[size_t(a.bufferView)];
        const std::vector<unsigned char>& data = model_.buffers[size_t(view.buffer)].data;
        // A byteStride of 0 means tightly packed elements: three floats are then 12 bytes apart.
        const size_t stride = view.byteStride ? view.byteStride : size_t(components * size);
        const size_t start = view.byteOffset + a.byteOffset;
        // One past the last byte used. The final element needs no padding after it: 3 elements of
        // 12 bytes at stride 24 end at start + 2 * 24 + 12 = start + 60. With no elements the
        // formula is skipped, since count - 1 would wrap around.
        const size_t last = a.count == 0 ? 0 : start + (a.count - 1) * stride + size_t(components * size);
        // Two limits apply: the view must fit in its buffer, and the accessor must fit in its
        // view.
        if (view.byteOffset + view.byteLength > data.size() || (a.count && last > view.byteOffset + view.byteLength))
            Fail("accessor " + std::to_string(index) + " reaches past its buffer");
        for (size_t i = 0; i < a.count; ++i) {
            // Components the accessor lacks keep these defaults, so an RGB colour arrives with
            // alpha 1. The array is reused per element, so visitors must copy what they want to
            // keep.
            double v[4] = {0, 0, 0, 1};
            for (int c = 0; c < components; ++c)
                v[c] = Component(&data[start + i * stride + size_t(c * size)], a.componentType, a.normalized || normalise);
            visit(v);
        }
    }
    size_t Count(int index) const { return Get(index).count; }
    int Components(int index) const { return tinygltf::GetNumComponentsInType(std::uint32_t(Get(index).type)); }

private:
    // Checks the whole chain from accessor to view to buffer, so ForEach can index bufferViews and
    // buffers directly afterwards. A missing reference is a negative index and is rejected like
    // one past the end.
    const tinygltf::Accessor& Get(int index) const {
        if (index < 0 || size_t(index) >= model_.accessors.size()) Fail("no accessor " + std::to_string(index));
        const tinygltf::Accessor& a = model_.accessors[size_t(index)];
        if (a.sparse.isSparse) Fail("sparse accessors are not supported");
        if (a.bufferView < 0 || size_t(a.bufferView) >= model_.bufferViews.size()) Fail("accessor without data");
        const tinygltf::BufferView& view = model_.bufferViews[size_t(a.bufferView)];
        if (view.buffer < 0 || size_t(view.buffer) >= model_.buffers.size()) Fail("buffer view without buffer");
        return a;
    }
    static double Component(const unsigned char* p, int type, bool normalised) {
        switch (type) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float f;
                // memcpy is used because interleaved data gives no guarantee that p is aligned for
                // the type.
                std::memcpy(&f, p, 4);
                return f;
            }
            // Normalising maps the full integer range to 0..1, so byte 255 becomes 1.0 and 51
            // becomes 0.2. Floats and 32-bit integers ignore the flag.
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return normalised ? *p / 255.0 : double(*p);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t u;
                std::memcpy(&u, p, 2);
                return normalised ? u / 65535.0 : double(u);
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                std::uint32_t u;
                std::memcpy(&u, p, 4);
                return double(u);
            }
            default: return 0.0;
        }
    }

    const tinygltf::Model& model_;
    const std::string& file_;
};

// Picture of a base-colour texture as straight RGBA8.
std::shared_ptr<Texture> ReadTexture(const tinygltf::Model& model, int textureIndex, const Accessors& in) {
    if (textureIndex < 0 || size_t(textureIndex) >= model.textures.size()) in.Fail("no texture " + std::to_string(textureIndex));
    // A glTF texture only points to an image; the pixels come from the image entry.
    int source = model.textures[size_t(textureIndex)].source;
    if (source < 0 || size_t(source) >= model.images.size()) in.Fail("texture without image");
    const tinygltf::Image& image = model.images[size_t(source)];
    if (image.bits != 8 || image.component < 3 || image.width <= 0 || image.height <= 0) in.Fail("textures must be 8-bit RGB(A)");
    const size_t pixels = size_t(image.width) * size_t(image.height);
    // Must come before the copy loop, which reads width * height * component bytes without looking
    // at the size again.
    if (image.image.size() < pixels * size_t(image.component)) in.Fail("texture image is cut short");
    // Prefilling with 255 makes three-component images opaque: the copy writes only R, G and B, so
    // (10, 20, 30) becomes (10, 20, 30, 255).
    std::vector<std::uint8_t> rgba(pixels * 4, 255);
    for (size_t i = 0; i < pixels; ++i)
        std::memcpy(&rgba[i * 4], &image.image[i * size_t(image.component)], size_t(std::min(image.component, 4)));
    return std::make_shared<Texture>(image.name, image.width, image.height, std::move(rgba));
}

// Converts one material; whatever the file leaves out keeps the Material defaults. The name joins
// model and material, so "Red" in model "balloon" becomes "balloon#Red".
std::shared_ptr<Material> ReadMaterial(const tinygltf::Model& model, const tinygltf::Material& source,
                                       const std::string& name, const Accessors& in) {
    auto m = std::make_shared<Material>();
    m->name = name + "#" + source.name;
    const std::vector<double>& c = source.pbrMetallicRoughness.baseColorFactor;
    if (c.size() == 4) m->color = DisplayColor(c.data());
    int texture = source.pbrMetallicRoughness.baseColorTexture.index;
    // A negative index means the material has no texture, which is valid, so ReadTexture is called
    // only for an actual reference.
    if (texture >= 0) m->mainTexture = ReadTexture(model, texture, in);
    m->unlit = source.extensions.count("KHR_materials_unlit") > 0;
    // Only BLEND sets the flag; the OPAQUE and MASK modes both leave it false.
    m->transparent = source.alphaMode == "BLEND";
    return m;
}

// Builds a Mesh from one primitive. It holds references to the source model and the accessors, so
// it must not outlive either.
class PartReader {
public:
    PartReader(const tinygltf::Model& model, const Accessors& in) : model_(model), in_(in) {}

    Mesh Read(const tinygltf::Primitive& p) const {
        if (p.mode != TINYGLTF_MODE_TRIANGLES) in_.Fail("only triangle meshes are supported");
        auto position = p.attributes.find("POSITION");
        auto normal = p.attributes.find("NORMAL");
        if (position == p.attributes.end() || normal == p.attributes.end()) in_.Fail("a mesh needs positions and normals");
        // Positions have to be read first: ReadOptional sizes the texture coordinates by the
        // vertex count, and ReadIndices checks indices against it.
        Mesh mesh;
        in_.ForEach(position->second, 3, false, [&](const double* v) { mesh.vertices.emplace_back(-float(v[0]), float(v[1]), float(v[2])); });
        in_.ForEach(normal->second, 3, false, [&](const double* v) { mesh.normals.emplace_back(-float(v[0]), float(v[1]), float(v[2])); });
        ReadOptional(p, mesh);
        ReadIndices(p, mesh);
        // Texture coordinates need no check here because ReadOptional has already made their count
        // match. Colours may be absent, but a partial set fails.
        if (mesh.normals.size() != mesh.vertices.size() || (!mesh.colors.empty() && mesh.colors.size() != mesh.vertices.size()))
            in_.Fail("vertex attributes of different lengths");
        return mesh;
    }

private:
    void ReadOptional(const tinygltf::Primitive& p, Mesh& mesh) const {
        // V is flipped because glTF measures it from the top of the image: 0.25 in the file
        // becomes 0.75.
        if (auto uv = p.attributes.find("TEXCOORD_0"); uv != p.attributes.end())
            in_.ForEach(uv->second, 2, false, [&](const double* v) { mesh.uv.emplace_back(float(v[0]), float(1.0 - v[1])); });
        // Missing coordinates, or a set of the wrong length, become (0, 0) for each vertex instead
        // of failing the load.
        if (mesh.uv.size() != mesh.vertices.size()) mesh.uv.assign(mesh.vertices.size(), Vector2(0, 0));
        // Normalisation is forced, so integer colours land in 0..1 before DisplayColor encodes
        // them.
        if (auto color = p.attributes.find("COLOR_0"); color != p.attributes.end())
            in_.ForEach(color->second, 3, true,
                        [&](const double* v) { mesh.colors.push_back(Color32(DisplayColor(v))); });
    }
    // Indices in the file's winding; mirroring X reverses it, so each
    // triangle swaps two corners to face out again.
    void ReadIndices(const tinygltf::Primitive& p, Mesh& mesh) const {
        const size_t n = mesh.vertices.size();
        if (p.indices >= 0) {
            in_.ForEach(p.indices, 1, false, [&](const double* v) { mesh.triangles.push_back(std::uint32_t(v[0])); });
        } else {
            // Without an index list the vertices are taken in order, three per triangle.
            for (size_t i = 0; i < n; ++i) mesh.triangles.push_back(std::uint32_t(i));
        }
        // Has to precede the swap loop, which touches i + 1 and i + 2 and would run past the end
        // on an incomplete triangle.
        if (mesh.triangles.size() % 3 != 0) in_.Fail("index count is not a multiple of three");
        // Triangle 0, 1, 2 becomes 0, 2, 1.
        for (size_t i = 0; i < mesh.triangles.size(); i += 3) std::swap(mesh.triangles[i + 1], mesh.triangles[i + 2]);
        for (std::uint32_t index : mesh.triangles)
            if (index >= n) in_.Fail("index past the last vertex");
    }

    const tinygltf::Model& model_;
    const Accessors& in_;
};

void ReadNodes(const tinygltf::Model& source, const Accessors& in, Model& model,
               const std::vector<std::shared_ptr<Material>>& materials) {
    // All nodes exist before the loop starts because a child may have a higher index than its
    // parent, and its parent field is then written before its own turn comes.
    model.nodes.resize(source.nodes.size());
    PartReader parts(source, in);
    for (size_t i = 0; i < source.nodes.size(); ++i) {
        const tinygltf::Node& n = source.nodes[i];
        model.nodes[i].name = n.name;
        model.nodes[i].local = NodeMatrix(n);
        for (int child : n.children) {
            // A node may have one parent at most, so being listed twice fails, as does listing
            // itself. Longer loops, such as 0 to 1 and back to 0, pass this test and are left to
            // CheckAcyclic.
            if (child < 0 || size_t(child) >= source.nodes.size() || model.nodes[size_t(child)].parent >= 0 || size_t(child) == i)
                in.Fail("broken node hierarchy");
            model.nodes[size_t(child)].parent = int(i);
        }
        // A node without a mesh stays in the model for its transform and its children.
        if (n.mesh < 0) continue;
        if (size_t(n.mesh) >= source.meshes.size()) in.Fail("node " + n.name + " names no mesh");
        for (const tinygltf::Primitive& p : source.meshes[size_t(n.mesh)].primitives) {
            // The size is cast to int so that -1, meaning no material, compares as smaller and
            // goes on to the default material below. An unsigned comparison would reject it.
            if (p.material >= int(materials.size())) in.Fail("node " + n.name + " names no material");
            // The part records its node by index. A mesh used by two nodes is read once for each,
            // giving two separate Mesh objects.
            ModelPart part{int(i), parts.Read(p), p.material >= 0 ? materials[size_t(p.material)] : Material::Default()};
            part.mesh.name = source.meshes[size_t(n.mesh)].name;
            model.parts.push_back(std::move(part));
        }
    }
}

// A parent chain that loops back on itself never reaches a root.
void CheckAcyclic(const Model& model, const Accessors& in) {
    for (const ModelNode& node : model.nodes) {
        size_t steps = 0;
        // A loop-free chain among N nodes has at most N - 1 parent steps, so exceeding N proves a
        // loop. With 3 nodes the longest valid walk takes 2 steps, and a loop fails at step 4.
        for (int p = node.parent; p >= 0; p = model.nodes[size_t(p)].parent)
            if (++steps > model.nodes.size()) in.Fail("node hierarchy loops");
    }
}

}  // namespace

std::shared_ptr<Model> GltfReader::Read() const {
    tinygltf::TinyGLTF loader;
    tinygltf::Model source;
    std::string error, warning;
    // When the parser leaves no error text, its warning goes into the message instead.
    if (!loader.LoadBinaryFromFile(&source, &error, &warning, file_))
        throw DataError(file_, "", "", "not a readable glTF binary model: " + (error.empty() ? warning : error));
    Accessors in(source, file_);
    std::vector<std::shared_ptr<Material>> materials;
    for (const tinygltf::Material& m : source.materials) materials.push_back(ReadMaterial(source, m, name_, in));
    auto model = std::make_shared<Model>();
    model->name = name_;
    ReadNodes(source, in, *model, materials);
    // Runs before Finish, so that step receives only a hierarchy whose parent chains all end at a
    // root.
    CheckAcyclic(*model, in);
    model->Finish();
    return model;
}

}  // namespace platform
