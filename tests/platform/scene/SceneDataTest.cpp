// Building objects from scene data: every kind of field value, template
// instances with overrides and their references, and the errors bad files give.
#include "EngineTest.h"

#include "platform/scene/SceneLoader.h"

namespace platform::test {
namespace {

using SceneFiles = EngineTest;

// Loads the Arena scene into the active scene, shows it and finds the two objects the tests start
// from. Left is one instance of the hero template; a second, hidden one is reached through the
// judge's references.
class Arena : public EngineTest {
public:
    Arena() {
        BuiltScene built = SceneLoader::BuildScene("Arena", engine.activeScene());
        settings = built.settings;
        built.Show();
        left = GameObject::Find("Left");
        judge = GameObject::Find("Judge");
    }
    nlohmann::json settings;
    GameObject* left = nullptr;
    GameObject* judge = nullptr;
};

TEST_F(Arena, FieldValuesOfEveryKindAreRead) {
    // Find may come back empty, and an ASSERT ends the test here before the pointer is used.
    ASSERT_TRUE(judge);
    auto* h = judge->GetComponent<Holder>();
    EXPECT_EQ(judge->layer, 3);
    EXPECT_EQ(h->count, 2);
    EXPECT_FLOAT_EQ(h->speed, 1.5f);
    EXPECT_TRUE(h->flag);
    EXPECT_EQ(h->text, "x");
    EXPECT_EQ(h->offset, Vector3(1, 2, 3));
    // The rotation is turned back into angles, which rounds, so it is compared with a tolerance.
    EXPECT_NEAR(h->turn.eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(h->tint.r, 1.0f);
    // The alpha comes from one byte: 128 of 255, about 0.502.
    EXPECT_NEAR(h->tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(h->mood, Mood::Angry);
    EXPECT_FLOAT_EQ(h->limit.low, -1.0f);
    EXPECT_FLOAT_EQ(h->limit.high, 2.0f);
    EXPECT_EQ(h->numbers, (std::vector<int>{4, 5}));
    ASSERT_TRUE(h->asset);
    EXPECT_EQ(h->asset->text, "shiny");
    EXPECT_EQ(h->asset, Assets::Load<TestAsset>("things/gem"));  // loaded once, shared
    // A component disabled in the data still has its fields filled in, as the checks above show.
    EXPECT_FALSE(h->enabled());
    EXPECT_EQ(settings["sky"], "blue");
}

TEST_F(Arena, ReferencesReachTheInstancesOfTheScene) {
    auto* h = judge->GetComponent<Holder>();
    ASSERT_TRUE(left);
    EXPECT_EQ(h->target.get(), left);
    EXPECT_EQ(h->peer.get(), left->GetComponent<Holder>());
    // The judge's reference reaches a transform two levels down inside an instance, not just the
    // instance's root.
    EXPECT_EQ(h->anchor.get(), left->transform().Find("Body/Hand"));
    ASSERT_EQ(h->targets.size(), 3u);
    EXPECT_EQ(h->targets[0].get(), left);
    // An empty reference keeps its place in the list, so the entry after it stays at index 2.
    EXPECT_FALSE(h->targets[1]);
    ASSERT_TRUE(h->targets[2]);
    EXPECT_FALSE(h->targets[2]->activeSelf());
}

TEST_F(Arena, TemplateReferencesPointInsideEachInstance) {
    GameObject* hero = SceneLoader::Template("characters/hero");
    // The hidden instance is taken from the judge's list; both instances must be wired in the same
    // way.
    for (GameObject* go : {left, judge->GetComponent<Holder>()->targets[2].get()}) {
        auto* h = go->GetComponent<Holder>();
        Transform* hand = go->transform().Find("Body/Hand");
        ASSERT_TRUE(hand);
        EXPECT_EQ(h->target.get(), &hand->gameObject());
        EXPECT_EQ(h->peer.get(), hand->GetComponent<Holder>());
        EXPECT_EQ(h->anchor.get(), go->transform().Find("Body"));
        // The reference must not lead to the loaded template's own hand, which an instance would
        // share if references were copied without remapping.
        EXPECT_NE(h->target.get(), &hero->transform().Find("Body/Hand")->gameObject());
    }
}

TEST_F(Arena, OverridesChangeOneInstanceOnly) {
    GameObject* other = judge->GetComponent<Holder>()->targets[2];
    Transform* leftHand = left->transform().Find("Body/Hand");
    Transform* otherHand = other->transform().Find("Body/Hand");
    EXPECT_EQ(leftHand->gameObject().tag, "Grip");
    EXPECT_EQ(leftHand->GetComponent<Holder>()->count, 5);
    // The override changed the Holder that the template already had and did not add a second one.
    EXPECT_EQ(leftHand->gameObject().GetComponents<Holder>().size(), 1u);
    // The other instance keeps the template's count of 1, so the override did not write into the
    // template.
    EXPECT_EQ(otherHand->GetComponent<Holder>()->count, 1);
    EXPECT_EQ(other->name, "Hero");
    EXPECT_EQ(left->tag, "Player");
    EXPECT_EQ(left->transform().position(), Vector3(-2, 0, 0));
}

TEST_F(Arena, TemplatesStayHiddenAndAreNeverFound) {
    GameObject* hero = SceneLoader::Template("characters/hero");
    ASSERT_TRUE(hero);
    EXPECT_FALSE(hero->activeInHierarchy());
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);  // Left; the other instance is hidden
    EXPECT_EQ(FindObjectsOfType<Holder>(true).size(), 5u);               // 2 instances x 2, and the judge
    EXPECT_EQ(SceneLoader::Template("characters/hero"), hero);          // loaded once
    GameObject* copy = Instantiate(*hero);
    // The template is hidden by its place in the hierarchy, and a plain Instantiate does not put
    // the copy under that hidden place.
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->GetComponent<Holder>()->target.get(), &copy->transform().Find("Body/Hand")->gameObject());
}

// ---- bad data ----

struct BadCase {
    // Serves as the file name to load, the scene's name and the test's name, so it must keep to
    // letters, digits and underscores and be unique.
    const char* scene;
    const char* message;     // a fragment of the error text
    const char* fileSuffix;  // the file the error names
    // Object names from the root down, joined by slashes. In the self_template row the path starts
    // at the template's own root, because the error lies in the template's file.
    const char* objectPath;
    // Names the place within the object: an index in brackets for a list element, a dot for a
    // nested value, as in "targets[1]" and "limit.low".
    const char* field;
    // It is 1 where a template loaded well and the error came later, in the overrides applied to
    // its instance.
    int templatesLeft;       // good templates loaded on the way (kept for reuse)
};

const BadCase kBad[] = {
    {"malformed", "malformed JSON", "scenes/malformed.json", "", "", 0},
    {"unknown_type", "unknown component type \"Nope\"", "scenes/unknown_type.json", "Root/Arm", "Nope", 0},
    {"unknown_field", "Holder has no field \"speeed\"", "scenes/unknown_field.json", "Root", "speeed", 0},
    {"wrong_type", "expected a whole number", "scenes/wrong_type.json", "Root", "count", 0},
    {"wrong_list_element", "expected a reference", "scenes/wrong_list_element.json", "Root", "targets[1]", 0},
    {"wrong_struct_field", "expected a number", "scenes/wrong_struct_field.json", "Root", "limit.low", 0},
    {"missing_ref", "no object with id \"ghost\"", "scenes/missing_ref.json", "Root/Eye", "target", 0},
    {"missing_component_ref", "\"r\" has no Counter", "scenes/missing_component_ref.json", "Root", "peer", 0},
    {"missing_template", "template \"nowhere/none\" does not exist", "scenes/missing_template.json", "Root/Spawn",
     "prefab", 0},
    {"self_template", "template \"loop/self\" includes itself", "prefabs/loop/self.json", "Self/Again", "prefab", 0},
    {"missing_asset", "asset \"things/none\" does not exist", "scenes/missing_asset.json", "Root", "asset", 0},
    {"unknown_key", "unknown key", "scenes/unknown_key.json", "Root", "colour", 0},
    {"layer_range", "a layer is 0 to 31", "scenes/layer_range.json", "Root/Deep", "layer", 0},
    {"callback_method", "no method \"Vanish\"", "scenes/callback_method.json", "Root", "onFire[0]", 0},
    {"duplicate_id", "the id \"r\" is used twice", "scenes/duplicate_id.json", "Other", "id", 0},
    {"transform_key", "unknown key", "scenes/transform_key.json", "Root", "transform.pos", 0},
    {"missing_override_child", "the template has no child \"Lod\"", "scenes/missing_override_child.json", "Root/Box",
     "overrides.Lod", 1},
    {"active_type", "expected true or false", "scenes/active_type.json", "Root", "active", 0},
};

class BadData : public EngineTest, public ::testing::WithParamInterface<BadCase> {};

bool EndsWith(const std::string& s, const std::string& end) {
    // The size test comes first, because the subtraction would wrap around for a text shorter than
    // the ending. With "a/b.json" and "b.json" the comparison starts at position 2.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

TEST_P(BadData, StopsWithAnErrorNamingFileObjectAndField) {
    const BadCase& c = GetParam();
    Assets::SetDataDir(FixtureDir("bad"));
    // The bad data gets a scene of its own, so the emptiness check at the end concerns nothing but
    // this load.
    int scene = engine.CreateScene(c.scene, "", -1);
    try {
        SceneLoader::BuildScene(c.scene, scene);
        // Reached only if nothing was thrown. An exception of another type is not caught here, and
        // the test framework reports it as a failure.
        ADD_FAILURE() << c.scene << " loaded without an error";
    } catch (const DataError& e) {
        EXPECT_NE(e.message.find(c.message), std::string::npos) << c.scene << ": " << e.what();
        // Compared by its ending, so the folder in front of the file name does not matter.
        EXPECT_TRUE(EndsWith(e.file, c.fileSuffix)) << c.scene << ": " << e.file;
        EXPECT_EQ(e.objectPath, c.objectPath) << c.scene;
        EXPECT_EQ(e.field, c.field) << c.scene;
    }
    // Destruction is completed at the end of a frame, so one has to pass before the leftovers are
    // counted.
    Frames(1);
    // Nothing half-built is left behind: not in the scene, not among the templates.
    EXPECT_TRUE(engine.FindScene(scene)->roots.empty()) << c.scene;
    // A negative templateScene means that no template scene exists yet, so the holder is asked for
    // its children only when there is one.
    int templates = engine.templateScene() < 0 ? 0 : engine.templateHolder().childCount();
    EXPECT_EQ(templates, c.templatesLeft) << c.scene;
}

INSTANTIATE_TEST_SUITE_P(Table, BadData, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(SceneFiles, UnsafeNamesAreRefused) {
    // The first and last names climb out of the data folder and come back in through "game", so
    // the refusal has to rest on the form of the name and not on where it would end up.
    EXPECT_THROW(SceneLoader::BuildScene("../game/scenes/Menu", engine.activeScene()), DataError);
    EXPECT_THROW(SceneLoader::Template("/etc/passwd"), DataError);
    EXPECT_THROW(Assets::Load<TestAsset>("things/../../game/things/gem"), DataError);
}

// First refers to two ids that appear later in the text, so references are resolved after the
// objects and components exist. An id on a component names that component; an id on an object
// names the object.
TEST_F(SceneFiles, ComponentIdsAndForwardReferencesResolve) {
    auto doc = nlohmann::json::parse(R"({"objects": [
      {"name": "First", "components": [{"type": "Holder", "peer": {"ref": "second-holder"}, "target": {"ref": "last"}}]},
      {"name": "Second", "components": [{"type": "Holder", "id": "second-holder", "count": 8}]},
      {"id": "last", "name": "Last"}]})");
    SceneLoader::BuildSceneJson(doc, "inline.json", engine.activeScene()).Show();
    auto* first = GameObject::Find("First")->GetComponent<Holder>();
    EXPECT_EQ(first->peer->count, 8);
    EXPECT_EQ(first->target.get(), GameObject::Find("Last"));
}

// An object has one transform, so Transform entries write to it and do not add another. Moved gets
// its position from the first entry and its scale from the second.
TEST_F(SceneFiles, TransformEntriesSetTheObjectsOwnTransformWhateverItsKind) {
    auto doc = nlohmann::json::parse(R"({"objects": [
      {"name": "Moved", "components": [
        {"type": "Transform", "localPosition": [1, 2, 3]},
        {"type": "Transform", "localScale": [2, 2, 2]}]},
      {"name": "Panelled", "components": [
        {"type": "Transform", "id": "t", "localPosition": [4, 5, 6]},
        {"type": "Panel", "width": 3},
        {"type": "Holder", "anchor": {"ref": "t"}}]}]})");
    SceneLoader::BuildSceneJson(doc, "inline.json", engine.activeScene()).Show();
    GameObject* moved = GameObject::Find("Moved");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(moved->transform().localScale(), Vector3(2, 2, 2));
    GameObject* panelled = GameObject::Find("Panelled");
    ASSERT_TRUE(panelled);
    // The cast gives null unless the object's transform really is a Panel, which shows that the
    // Panel entry replaced the plain one.
    auto* panel = dynamic_cast<Panel*>(&panelled->transform());
    ASSERT_TRUE(panel);
    EXPECT_FLOAT_EQ(panel->width, 3.0f);
    // The position was read before the Panel took over, so it has to be carried across.
    EXPECT_EQ(panel->localPosition(), Vector3(4, 5, 6));
    // The id "t" was given to the plain Transform entry, yet it must lead to the Panel that
    // replaced it.
    EXPECT_EQ(panelled->GetComponent<Holder>()->anchor.get(), panel);
}

}  // namespace
}  // namespace platform::test
