// Models read from glTF binary files: the committed fixture
// tests/fixtures/render/stand.glb (made by tools/models/make_fixture.py) and
// damaged copies of it, directly and through scene data.
#include "platform/camera/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SceneCollector.h"
#include "platform/render/Texture.h"
#include "platform/scene/Assets.h"
#include "platform/scene/DataError.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/UiModule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

// LIMBRUSH_SOURCE_DIR has to expand to a string literal, because the path is joined to it by
// literal concatenation.
const std::string kStand = LIMBRUSH_SOURCE_DIR "/tests/fixtures/render/stand.glb";

// Binary mode keeps the bytes unchanged on platforms that translate line endings. A file that
// can't be opened gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Positions come out of float matrix arithmetic, so each axis is compared with a small tolerance
// instead of exactly.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Parts refer to their node by index, so the name is resolved through FindNode and compared with
// p.node. The result points into model.parts, so the model must outlive it. A node without a part
// throws, which gtest reports as a failure of the running test.
const ModelPart& PartOf(const Model& model, const char* node) {
    for (const ModelPart& p : model.parts)
        if (p.node == model.FindNode(node)) return p;
    throw std::runtime_error(std::string("no part on ") + node);
}

TEST(ModelTest, StandArrivesWithItsHierarchyColoursAndMaterials) {
    auto model = Model::LoadGlb(kStand, "stand");
    ASSERT_EQ(model->nodes.size(), 2u);
    ASSERT_EQ(model->parts.size(), 2u);
    // FindNode's results are checked to be non-negative before they serve as indices; the cast to
    // size_t would turn -1 into a huge index.
    const int stand = model->FindNode("Stand"), top = model->FindNode("Top");
    ASSERT_GE(stand, 0);
    ASSERT_GE(top, 0);
    // A parent of -1 marks a root node; other parents are indices into the same nodes array.
    EXPECT_EQ(model->nodes[size_t(stand)].parent, -1);
    EXPECT_EQ(model->nodes[size_t(top)].parent, stand);
    // Half a unit to the right in the game's axes (the file's -X).
    ExpectNear(model->nodes[size_t(top)].toModel.GetPosition(), {0.5f, 1.0f, 0.0f});

    const ModelPart& base = PartOf(*model, "Stand");
    // Colours run parallel to vertices, one for each, which also makes colors[0] valid below.
    ASSERT_EQ(base.mesh.colors.size(), base.mesh.vertices.size());
    EXPECT_TRUE(base.mesh.colors[0] == Color32(255, 204, 0, 255));
    // The material colour is separate from the vertex colours: here red is 0.8 while the vertices
    // carry a full 255.
    EXPECT_NEAR(base.material->color.r, 0.8f, 0.01f);
    EXPECT_NEAR(base.material->color.g, 0.1f, 0.01f);
    EXPECT_EQ(base.material->mainTexture, nullptr);

    const Texture* checker = PartOf(*model, "Top").material->mainTexture.get();
    ASSERT_NE(checker, nullptr);
    ASSERT_EQ(checker->width(), 2);
    EXPECT_TRUE(checker->GetPixel(0, 0) == Color32(255, 0, 0, 255));  // top-left
    EXPECT_TRUE(checker->GetPixel(1, 1) == Color32(255, 255, 255, 255));
    // The top box reaches 1.25 up and 0.75 out: sqrt(0.75^2 + 1.25^2 + 0.25^2).
    EXPECT_NEAR(model->radius(), 1.479f, 0.01f);
}

// Mirroring one axis reverses the winding of every triangle, so the index order has to be reversed
// with it. In the game's left-handed axes a clockwise face has an outward cross product: corners
// (0,0,0), (0,1,0), (1,0,0) give (0,0,-1), towards a viewer on the -Z side.
TEST(ModelTest, FacesWindClockwiseOutwardAfterTheAxisFlip) {
    auto model = Model::LoadGlb(kStand, "stand");
    for (const ModelPart& part : model->parts) {
        const Mesh& m = part.mesh;
        ASSERT_FALSE(m.triangles.empty());
        for (size_t i = 0; i < m.triangles.size(); i += 3) {
            const Vector3& a = m.vertices[m.triangles[i]];
            Vector3 face = Vector3::Cross(m.vertices[m.triangles[i + 1]] - a, m.vertices[m.triangles[i + 2]] - a);
            // Only the sign matters, so the cross product isn't normalised. A triangle with no
            // area gives 0 and fails too.
            EXPECT_GT(Vector3::Dot(face, m.normals[m.triangles[i]]), 0.0f) << part.mesh.name << " triangle " << i / 3;
        }
    }
}

// Each case must end in a DataError that carries the path. The cuts stop at different depths:
// nothing, 12 bytes, 200 bytes, and all but the last 100; the last case is JSON text without the
// binary container.
TEST(ModelTest, DamagedFilesAreBadDataNamingTheFile) {
    const std::string whole = ReadFile(kStand);
    const auto dir = std::filesystem::temp_directory_path() / "limbrush_model_test";
    std::filesystem::create_directories(dir);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"header only", whole.substr(0, 12)},
        {"json cut", whole.substr(0, 200)},
        {"buffer cut", whole.substr(0, whole.size() - 100)},
        {"text", "{\"asset\": {\"version\": \"2.0\"}} not a binary model"},
    };
    for (const auto& c : cases) {
        const std::string file = (dir / "broken.glb").string();
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before LoadGlb opens the file. Opening also truncates what the previous case wrote.
        std::ofstream(file, std::ios::binary) << c.bytes;
        try {
            Model::LoadGlb(file, "broken");
            // ADD_FAILURE records the failure without leaving the test, so the remaining cases and
            // the clean-up still run.
            ADD_FAILURE() << c.name << " loaded";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file, file) << c.name;
        }
    }
    std::filesystem::remove_all(dir);
}

// Gives each test a temporary data directory with one whole model, one cut model and a blue
// material, and an engine whose active scene receives the loaded objects.
class ModelDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterUITypes(Registry());
        RegisterRenderTypes(Registry());
        dir = std::filesystem::temp_directory_path() / "limbrush_model_data";
        std::filesystem::create_directories(dir / "models");
        std::filesystem::create_directories(dir / "materials");
        // copy_file refuses an existing target by default, so the directory must not survive from
        // one test to the next.
        std::filesystem::copy_file(kStand, dir / "models" / "stand.glb");
        std::ofstream(dir / "models" / "cut.glb", std::ios::binary) << ReadFile(kStand).substr(0, 300);
        std::ofstream(dir / "materials" / "blue.json") << R"({"color": "#0000FF"})";
        Assets::SetDataDir(dir.string());
    }
    void TearDown() override {
        // The data directory is static state; left as it was, later tests in the same process
        // would look for assets in a deleted directory.
        Assets::SetDataDir(LIMBRUSH_DATA_DIR);
        std::filesystem::remove_all(dir);
    }
    // Takes the JSON text of one component and splices it into a scene with a single object at z =
    // 5. Errors from the build pass through to the caller.
    void Load(const std::string& renderer) {
        std::string doc = R"({"name": "Test", "objects": [{"id": "prop", "name": "Prop", "transform": {"position": [0, 0, 5]},
                              "components": [)" + renderer + "]}]}";
        SceneLoader::BuildSceneJson(nlohmann::json::parse(doc), "test.json", engine.activeScene()).Show();
    }

    Engine engine;
    std::filesystem::path dir;
};

TEST_F(ModelDataTest, ARendererDrawsEveryPartAtItsNodeTintedByItsMaterial) {
    Load(R"({"type": "MeshRenderer", "model": {"asset": "models/stand"}, "material": {"asset": "materials/blue"}})");
    // Passes are made per camera, so without one there would be nothing to inspect. It stands at
    // the origin with the prop in front of it.
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    SceneCollector collector;
    DrawList list;
    collector.Collect(list);
    ASSERT_EQ(list.passes().size(), 1u);
    const ScenePass& pass = list.passes()[0];
    ASSERT_EQ(pass.opaque.size(), 2u);
    auto model = GameObject::Find("Prop")->GetComponent<MeshRenderer>()->model;
    for (const MeshDraw& d : pass.opaque) {
        EXPECT_TRUE(d.color == Color::blue);
        // Draws point at the model's own meshes, so comparing addresses tells which part a draw
        // came from.
        bool isTop = d.mesh == &PartOf(*model, "Top").mesh;
        // The node's offset is added to the object's position: (0.5, 1, 0) + (0, 0, 5) = (0.5, 1,
        // 5).
        ExpectNear(d.model.GetPosition(), isTop ? Vector3(0.5f, 1.0f, 5.0f) : Vector3(0, 0, 5));
    }
}

TEST_F(ModelDataTest, MissingOrBrokenModelsStopTheLoadNamingObjectAndField) {
    for (const char* asset : {"models/missing", "models/cut"}) {
        try {
            Load(std::string(R"({"type": "MeshRenderer", "model": {"asset": ")") + asset + "\"}}");
            ADD_FAILURE() << asset << " loaded";
        } catch (const DataError& e) {
            EXPECT_EQ(e.objectPath, "Prop") << asset;
            EXPECT_NE(e.field.find("model"), std::string::npos) << asset;
            // Dropping the 7 characters of "models/" leaves "missing" or "cut", which the message
            // has to mention.
            EXPECT_NE(e.message.find(std::string(asset).substr(7)), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace platform
