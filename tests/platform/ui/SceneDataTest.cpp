/*
 * Plays a scripted input file through a scene built from fixture data and checks where everything
 * ends up. SetUp registers the component types and points Assets at the fixtures before the test
 * builds the scene. The script then runs frame by frame until its source is finished.
 */
#include "UiTestScene.h"

#include "platform/input/ScriptedInput.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Text.h"

namespace platform::test {
namespace {

class ClickCounter : public MonoBehaviour {
public:
    int count = 0;
    void Count() { ++count; }
};

class SceneDataTest : public UiTest {
protected:
    void SetUp() override {
        Registry().Type<ClickCounter>("ClickCounter").Method("Count", &ClickCounter::Count);
        Registry().Type<PanelHandle>("PanelHandle").Field("panalArea", &PanelHandle::panalArea);
        Assets::SetDataDir(LIMBRUSH_SOURCE_DIR "/tests/fixtures/ui");
    }
    // The data directory is static state that outlives the fixture, so it is put back for later
    // tests.
    void TearDown() override { Assets::SetDataDir(LIMBRUSH_DATA_DIR); }
};

TEST_F(SceneDataTest, AScriptedRunClicksTheBoundButtonAndDragsTheHandleToItsPanelsCorner) {
    Screen::width = 540;  // a window half the reference size: the script scales with it
    Screen::height = 960;
    SceneLoader::BuildScene("PlayAndDrag", engine.activeScene()).Show();
    // Replaces the fixture's TestPointer, so pointer no longer feeds Input in this test.
    Input::SetSource(ScriptedInput::FromFile(LIMBRUSH_SOURCE_DIR "/tests/fixtures/ui/input/play_and_drag.json"));
    while (!Input::source()->finished()) Frame();
    Frame();
    EXPECT_EQ(GameObject::Find("Counter")->GetComponent<ClickCounter>()->count, 1);
    Transform& handle = GameObject::Find("Handle")->transform();
    // OnDrag clamps x to horizontalArea and y to offYLimit + verticalArea, so a drag past the
    // corner still ends exactly here.
    EXPECT_EQ(handle.localPosition(), Vector3(250, 200 + 150, 0));  // the panel's upper-right limit
    EXPECT_EQ(GameObject::Find("Label")->GetComponent<Text>()->Runs().front().bold, true);
}

}  // namespace
}  // namespace platform::test
