// Renderers and materials as scene data writes them.
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Texture.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Assets.h"
#include "platform/scene/DataError.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/UiModule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace platform {
namespace {

// Writes a small data directory with a material that names a sprite as its texture, so that
// loading a scene follows the whole chain from object to material to sprite.
class RenderDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterUITypes(Registry());
        RegisterRenderTypes(Registry());
        dir = std::filesystem::temp_directory_path() / "limbrush_render_data";
        std::filesystem::create_directories(dir / "materials");
        std::filesystem::create_directories(dir / "sprites");
        std::ofstream(dir / "materials" / "lane_red.json") << R"({"color": "#FF0000", "texture": "sprites/stripes",
                                                                 "scale": [1, 8]})";
        std::ofstream(dir / "sprites" / "stripes.json") << R"({"shape": "Rectangle", "color": "#00FF00"})";
        Assets::SetDataDir(dir.string());
        // Assets are cached, so anything loaded earlier is dropped to make sure the files written
        // above are the ones read.
        Assets::ClearCache();
    }
    void TearDown() override {
        // The cache and the data directory are static and outlive the fixture; both are put back
        // before the files go.
        Assets::ClearCache();
        Assets::SetDataDir(LIMBRUSH_DATA_DIR);
        std::filesystem::remove_all(dir);
    }
    // Takes the JSON text of the whole objects array, so a test can load several objects at once.
    // A DataError from the build reaches the caller.
    void Load(const char* objects) {
        std::string doc = std::string(R"({"name": "Test", "objects": )") + objects + "}";
        SceneLoader::BuildSceneJson(nlohmann::json::parse(doc), "test.json", engine.activeScene()).Show();
    }

    Engine engine;
    std::filesystem::path dir;
};

// One scene covers four component types, checking that names turn into enum values, arrays into
// vectors and ranges, and asset names into loaded objects.
TEST_F(RenderDataTest, SceneDataSetsUpRenderersAndMaterials) {
    Load(R"([
      {"id": "lane", "name": "Lane", "components": [
         {"type": "MeshRenderer", "mesh": "plane", "material": {"asset": "materials/lane_red"}}]},
      {"id": "fx", "name": "Confetti", "components": [
         {"type": "ParticleSystem", "bursts": [{"time": 0, "count": 25}], "startLifetime": [1, 2],
          "shape": "Sphere", "simulationSpace": "World", "startColor": "#FFCC00"}]},
      {"id": "rope", "name": "Rope", "components": [
         {"type": "LineRenderer", "positions": [[0, 0, 0], [0, 2, 0]], "startWidth": 0.05, "sortingOrder": 3}]},
      {"id": "label", "name": "Label", "components": [
         {"type": "TextMesh", "text": "+1", "anchor": "MiddleCenter", "alignment": "Center", "fontSize": 40}]}
    ])");
    auto* lane = GameObject::Find("Lane")->GetComponent<MeshRenderer>();
    EXPECT_EQ(lane->mesh, PrimitiveType::Plane);
    // Fatal checks stand before each pointer is followed, so a missing material or texture fails
    // the test instead of crashing it.
    ASSERT_NE(lane->sharedMaterial(), nullptr);
    EXPECT_TRUE(lane->sharedMaterial()->color == Color::red);
    EXPECT_TRUE(lane->sharedMaterial()->mainTextureScale == Vector2(1, 8));
    ASSERT_NE(lane->sharedMaterial()->mainTexture, nullptr);
    // The pixel is the sprite's green, not the material's red: the tint stays in the material's
    // colour and isn't baked into the texture.
    EXPECT_TRUE(lane->sharedMaterial()->mainTexture->GetPixel(0, 0) == Color32(0, 255, 0, 255));

    auto* fx = GameObject::Find("Confetti")->GetComponent<ParticleSystem>();
    EXPECT_TRUE(fx->isPlaying());
    // No frame has run, so the 25 particles come from the burst at time 0, fired when the loaded
    // objects became active.
    EXPECT_EQ(fx->particleCount(), 25);
    // A two-element array sets the ends of a range: [1, 2] becomes min 1 and max 2.
    EXPECT_FLOAT_EQ(fx->startLifetime.min, 1.0f);
    EXPECT_FLOAT_EQ(fx->startLifetime.max, 2.0f);
    EXPECT_EQ(fx->shape, ParticleShape::Sphere);
    EXPECT_EQ(fx->simulationSpace, SimulationSpace::World);

    auto* rope = GameObject::Find("Rope")->GetComponent<LineRenderer>();
    // Each inner array is one point of the line, so two arrays make two positions.
    EXPECT_EQ(rope->positionCount(), 2);
    EXPECT_EQ(rope->sortingOrder, 3);
    auto* label = GameObject::Find("Label")->GetComponent<TextMesh>();
    EXPECT_EQ(label->anchor, TextAnchor::MiddleCenter);
    EXPECT_EQ(label->alignment, TextAlignment::Center);
}

// A bad name must stop the load instead of falling back to a default. "torus" is no known mesh
// name, and the temporary directory holds no material called "missing".
TEST_F(RenderDataTest, UnknownMeshesAndMaterialsStopTheLoad) {
    EXPECT_THROW(Load(R"([{"id": "a", "name": "A", "components": [{"type": "MeshRenderer", "mesh": "torus"}]}])"),
                 DataError);
    EXPECT_THROW(Load(R"([{"id": "b", "name": "B", "components": [
                            {"type": "MeshRenderer", "material": {"asset": "materials/missing"}}]}])"),
                 DataError);
}

}  // namespace
}  // namespace platform
