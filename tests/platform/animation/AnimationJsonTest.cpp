/*
 * Breaks valid controller and clip documents one edit at a time and checks where the resulting
 * DataError points, then reads good documents and checks the values and defaults. The tables of
 * BadData rows feed ExpectError, which spoils a document, reads it and compares the error's parts.
 * The rows index into the shared test documents by position, so reordering states, parameters,
 * curves or events there shifts what a row edits and the path it expects.
 */
#include "platform/animation/AnimationJson.h"

#include "TestControllers.h"
#include "platform/scene/DataError.h"

#include <gtest/gtest.h>

#include <functional>

namespace platform {
namespace {

using nlohmann::json;

// One broken document and the error it must give. An empty place means that the error names no
// object inside the file; a field path is relative to the place, so "transitions[0].to" belongs to
// the state named there.
struct BadData {
    const char* what;
    std::function<void(json&)> spoil;
    const char* place;    // expected object path
    const char* field;    // expected field
    const char* message;  // part of the message
};

// Takes the document by value, so an edit never reaches the next row. An exception other than
// DataError is not caught here: it fails the whole test and leaves the remaining rows unrun.
void ExpectError(const BadData& c, const std::function<void(const json&)>& read, json doc) {
    c.spoil(doc);
    try {
        read(doc);
        ADD_FAILURE() << c.what << ": no error";
    } catch (const DataError& e) {
        EXPECT_EQ(e.objectPath, c.place) << c.what;
        EXPECT_EQ(e.field, c.field) << c.what;
        EXPECT_NE(e.message.find(c.message), std::string::npos) << c.what << ": " << e.what();
        // Both callers read their document under this name, the clip test included, so one check
        // covers controllers and clips.
        EXPECT_NE(std::string(e.what()).find("controllers/character"), std::string::npos) << c.what;
    }
}

TEST(AnimationJson, ControllerErrorsNameTheFileThePlaceAndTheField) {
    // Returns a reference into the document, so that assigning through it edits the document
    // itself. In the test controller 0 is Idle, 1 is Run and 3 is Action1.
    auto state = [](json& d, int i) -> json& { return d["layers"][0]["states"][i]; };
    const char* base = "layer \"Base\"";
    // Parameter 0 is the Int "Action" and parameter 1 the Float "ActionSpeed". Errors found while
    // reading a layer's own lists give the layer as the place, while those tied to one state add
    // its name.
    const BadData cases[] = {
        {"unknown parameter type", [](json& d) { d["parameters"][0]["type"] = "Integer"; }, "", "parameters[0].type", "Integer"},
        {"parameter twice", [](json& d) { d["parameters"][1]["name"] = "Action"; }, "", "parameters[1].name", "twice"},
        {"no layers", [](json& d) { d["layers"] = json::array(); }, "", "layers", "at least one"},
        {"misspelt state field", [&](json& d) { state(d, 1)["speedParamter"] = "ActionSpeed"; }, base, "states[1].speedParamter", "unknown field"},
        {"speed parameter not a float", [&](json& d) { state(d, 1)["speedParameter"] = "Action"; },
         "layer \"Base\" / state \"Run\"", "speedParameter", "not a Float"},
        {"missing clip", [&](json& d) { state(d, 0)["clip"] = "clips/none"; }, "layer \"Base\" / state \"Idle\"", "clip", "clips/none"},
        {"transition to nowhere", [&](json& d) { state(d, 0)["transitions"][0]["to"] = "Fly"; },
         "layer \"Base\" / state \"Idle\"", "transitions[0].to", "no state \"Fly\""},
        {"condition on unknown parameter", [&](json& d) { state(d, 0)["transitions"][0]["conditions"][0]["parameter"] = "Go"; },
         "layer \"Base\" / state \"Idle\"", "transitions[0].conditions[0].parameter", "no parameter \"Go\""},
        {"float compared for equality", [](json& d) {
             // Just the parameter changes, from the Int to the Float. The mode that suited the Int
             // no longer fits, so the error is expected at the mode and not at the parameter.
             d["layers"][0]["anyState"][0]["conditions"][0]["parameter"] = "ActionSpeed"; },
         base, "anyState[0].conditions[0].mode", "does not suit"},
        {"int condition without threshold", [](json& d) { d["layers"][0]["anyState"][0]["conditions"][0].erase("threshold"); },
         base, "anyState[0].conditions[0].threshold", "missing"},
        {"transition that can never fire differently", [&](json& d) { state(d, 3)["transitions"][0].erase("exitTime"); },
         "layer \"Base\" / state \"Action1\"", "transitions[0]", "conditions or an exit time"},
        {"entry state missing", [](json& d) { d["layers"][0]["entry"] = "Sleep"; }, base, "entry", "Sleep"},
        {"int default past any sane value", [](json& d) { d["parameters"][0]["default"] = -9223372036854775807LL; },
         "", "parameters[0].default", "must lie between"},
        {"float default past any sane value", [](json& d) { d["parameters"][1]["default"] = 1e308; },
         "", "parameters[1].default", "must lie between"},
    };
    // TestClips resolves the clip paths without touching the disk; "clips/none" is not among them.
    auto read = [](const json& doc) { AnimationJson::ReadController(doc, "controllers/character", testing::TestClips()); };
    for (const BadData& c : cases) ExpectError(c, read, testing::CharacterControllerJson());
}

TEST(AnimationJson, ClipErrorsNameTheField) {
    // Each edit breaks one rule and keeps the others: in the order row, times 1 and 0.5 both lie
    // inside the clip, so the range check cannot answer first. The key at 3 lies past the clip's
    // length of 2.
    const BadData cases[] = {
        {"no length", [](json& d) { d.erase("length"); }, "", "length", "missing"},
        {"key outside the clip", [](json& d) { d["curves"][0]["keys"][1]["time"] = 3; }, "", "curves[0].keys[1].time", "length"},
        {"keys out of order", [](json& d) { d["curves"][0]["keys"][0]["time"] = 1; d["curves"][0]["keys"][1]["time"] = 0.5; }, "", "curves[0].keys[1].time", "order"},
        {"unknown property", [](json& d) { d["curves"][0]["property"] = "position"; }, "", "curves[0].property", "position"},
        {"short value", [](json& d) { d["curves"][0]["keys"][0]["value"] = {1, 2}; }, "", "curves[0].keys[0].value", "[x, y, z]"},
        {"event without function", [](json& d) { d["events"][1].erase("function"); }, "", "events[1].function", "missing"},
        {"event argument of a list", [](json& d) { d["events"][1]["arg"] = {1, 2}; }, "", "events[1].arg", "expected"},
        {"key value past any sane value", [](json& d) { d["curves"][0]["keys"][0]["value"][1] = 1e308; }, "",
         "curves[0].keys[0].value", "must lie between"},
    };
    auto read = [](const json& doc) { AnimationJson::ReadClip(doc, "controllers/character"); };
    for (const BadData& c : cases) ExpectError(c, read, testing::ActionClipJson());
}

TEST(AnimationJson, ControllerReadsLayersStatesAndDefaults) {
    auto controller = testing::CharacterController();
    ASSERT_EQ(controller->layers.size(), 1u);
    const AnimatorLayer& layer = controller->layers[0];
    EXPECT_EQ(layer.states[layer.entryState].name, "Idle");
    EXPECT_TRUE(layer.states[1].loop) << "a state loops like its clip unless told otherwise";
    EXPECT_FALSE(layer.states[3].loop);
    // Parameters and states are referred to by index once read: speedParameter points into the
    // controller's parameters, and a transition's destination into the layer's states.
    EXPECT_EQ(layer.states[3].speedParameter, controller->FindParameter("ActionSpeed"));
    EXPECT_FLOAT_EQ(controller->parameters[1].defaultFloat, 1.0f);
    const AnimatorTransition& any = layer.anyStateTransitions[0];
    EXPECT_EQ(any.destination, 3);
    EXPECT_FALSE(any.hasExitTime);
    EXPECT_FLOAT_EQ(any.duration, 0.1f);
    EXPECT_EQ(layer.states[0].transitions[0].conditions[0].mode, ConditionMode::If) << "triggers need no mode";
}

// The events are written out of order. Sorted by time they run B 0.1, C 0.5, D 0.5, E 0.7, A 0.9,
// and C and D, which share a time, must keep their order in the document.
TEST(AnimationJson, EventArgumentsKeepTheirKinds) {
    AnimationClip clip = AnimationJson::ReadClip(json::parse(R"({"length": 1, "events": [
        {"time": 0.9, "function": "A", "arg": 2}, {"time": 0.1, "function": "B", "arg": 0.5},
        {"time": 0.5, "function": "C", "arg": "hi"}, {"time": 0.5, "function": "D", "arg": true},
        {"time": 0.7, "function": "E"}]})"), "clips/x");
    ASSERT_EQ(clip.events.size(), 5u);
    EXPECT_EQ(clip.events[0].functionName, "B") << "sorted by time";
    EXPECT_EQ(KindOf(clip.events[0].arg), ArgKind::Float);
    EXPECT_EQ(KindOf(clip.events[1].arg), ArgKind::String);
    EXPECT_EQ(KindOf(clip.events[2].arg), ArgKind::Bool);
    EXPECT_EQ(KindOf(clip.events[3].arg), ArgKind::None);
    // std::get throws if the variant holds another type, so this also proves that a whole number
    // is kept as an int, while B's 0.5 became a float.
    EXPECT_EQ(std::get<int>(clip.events[4].arg), 2);
}

}  // namespace
}  // namespace platform
