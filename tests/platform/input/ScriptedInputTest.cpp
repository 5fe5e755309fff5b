/*
 * Checks the input source that replays a JSON script, first its parsing and then its timing. The
 * parse tests feed it broken scripts and files and expect a DataError that names the file and the
 * reason. The replay tests install a script as Input's source and call BeginFrame with chosen
 * clock times; steps that have come due then show up through the ordinary Input queries, under the
 * same press and release rules as live events.
 */
#include "platform/camera/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/scene/DataError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace platform {
namespace {

using json = nlohmann::json;

// A script that must be refused, with the part of the error message that shows it was refused for
// the right reason.
struct BadScript {
    const char* text;
    const char* field;  // expected in the message
};

TEST(ScriptedInput, RejectsMalformedStepsNamingTheStepAndField) {
    // Time order covers glides too: a move starting at 0 with duration 1 is still under way at
    // 0.5, so an up step there is refused.
    const BadScript cases[] = {
        {R"({"t": 0})", "list of input steps"},
        {R"([{"action": "down", "x": 1, "y": 2}])", "[0]\": field \"t\""},
        {R"([{"t": 0, "action": "tap", "x": 1, "y": 2}])", "unknown action \"tap\""},
        {R"([{"t": 0, "action": "down", "x": 1}])", "field \"y\""},
        {R"([{"t": 1, "action": "down", "x": 1, "y": 1}, {"t": 0.5, "action": "up", "x": 1, "y": 1}])",
         "[1]\": field \"t\": steps must be in time order"},
        {R"([{"t": 0, "action": "move", "x": 1, "y": 1, "duration": 1}, {"t": 0.5, "action": "up", "x": 1, "y": 1}])",
         "time order"},
        {R"([{"t": 0, "action": "keydown", "key": "Hyper"}])", "unknown key \"Hyper\""},
        {R"([{"t": 0, "action": "up", "x": 1, "y": 1, "duration": 2}])", "field \"duration\""},
        {R"([{"t": -1, "action": "up", "x": 1, "y": 1}])", "must not be negative"},
        {R"([{"t": 1e308, "action": "up", "x": 1, "y": 1}])", "field \"t\": must be at most 86400 seconds"},
        {R"([{"t": 0, "action": "move", "x": 1, "y": 1, "duration": 90000}])", "field \"duration\": must be at most"},
        {R"([{"t": 0, "action": "down", "x": 1e300, "y": 1}])", "field \"x\": is out of range"},
    };
    for (const BadScript& c : cases) {
        try {
            ScriptedInput::Parse(json::parse(c.text), "drag.json");
            // Reached only when Parse did not throw.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
            EXPECT_EQ(e.file, "drag.json");
        }
    }
}

// A script file that is no script: a folder, nested past the reader's depth, not JSON.
TEST(ScriptedInput, RejectsAnUnreadableFileNamingIt) {
    // Two cases write this same file in turn, each replacing the text of the one before.
    const std::string file = (std::filesystem::temp_directory_path() / "limbrush-script-test.json").string();
    const struct {
        std::string path;
        std::string text;  // written to `path` when not empty
        const char* reason;
    } cases[] = {
        {std::filesystem::temp_directory_path().string(), "", "is a folder"},
        {file, std::string(100000, '[') + std::string(100000, ']'), "nested deeper than"},
        {file, "[{\"t\": 0,", "malformed JSON"},
        {"/no/such/script.json", "", "cannot read"},
    };
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // FromFile opens it. Cases with no text use a path as it is: an existing folder or a file
        // that does not exist.
        if (!c.text.empty()) std::ofstream(c.path) << c.text;
        try {
            ScriptedInput::FromFile(c.path);
            ADD_FAILURE() << "accepted " << c.reason;
        } catch (const DataError& e) {
            // The error must carry the path as it was given.
            EXPECT_EQ(e.file, c.path);
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove(file);
}

// Resets Input and Screen around each test, because both are static and a changed screen size
// would reach the tests that follow.
class ScriptedInputReplay : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Screen::Reset();
    }
    void TearDown() override {
        Input::Reset();
        Screen::Reset();
    }
    void Play(const char* text) {
        Input::SetSource(std::make_unique<ScriptedInput>(ScriptedInput::Parse(json::parse(text), "test")));
    }
};

TEST_F(ScriptedInputReplay, GlidesBetweenPointsAndScalesToTheScreen) {
    Screen::width = 540;  // half the reference screen
    Screen::height = 960;
    // Script points are in reference pixels, so on this half-size screen (100, 200) lands on (50,
    // 100).
    Play(R"([{"t": 0, "action": "down", "x": 100, "y": 200},
             {"t": 0.1, "action": "move", "x": 300, "y": 200, "duration": 0.4},
             {"t": 0.5, "action": "up", "x": 300, "y": 200}])");
    Input::BeginFrame(10.0);  // the script's clock starts at its first frame
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(50, 100, 0));
    // Script time 0.3 is 0.2 into a glide of 0.4, so x is 100 + 200 * 0.5 = 200, or 100 after
    // scaling.
    Input::BeginFrame(10.3);  // half-way through the glide
    EXPECT_NEAR(Input::mousePosition().x, 100.0f, 1e-3f);
    EXPECT_TRUE(Input::GetMouseButton(0));
    ASSERT_FALSE(Input::source()->finished());
    // The glide ends at 0.1 + 0.4 = 0.5, just when the release is due: the pointer must stand at
    // its end point and the button go up on one frame.
    Input::BeginFrame(10.5);
    EXPECT_EQ(Input::mousePosition(), Vector3(150, 100, 0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A source is finished once its last step has been handed out.
    EXPECT_TRUE(Input::source()->finished());
}

TEST_F(ScriptedInputReplay, LateFrameCatchesUpWithEveryStepInOrder) {
    Play(R"([{"t": 0.5, "action": "keydown", "key": "Space"},
             {"t": 0.51, "action": "text", "text": "ok"},
             {"t": 0.52, "action": "keyup", "key": "Space"},
             {"t": 0.53, "action": "down", "x": 5, "y": 6}])");
    // This frame starts the script's clock at 0, and the first step is due only at 0.5.
    Input::BeginFrame(0.0);
    EXPECT_FALSE(Input::anyKey());
    // Everything is due: the key's release waits for the next frame, and the
    // press after it keeps its place behind it.
    Input::BeginFrame(1.0);
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::inputString(), "ok");
    // The pointer press is due as well, but it stands behind the held-back key release and must
    // not overtake it.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Input::BeginFrame(1.02);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    // Release and press concern different controls, so both fit into this frame.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

}  // namespace
}  // namespace platform
