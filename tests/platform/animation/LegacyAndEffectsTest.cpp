/*
 * Steps the simpler motion components frame by frame and checks where they leave their objects:
 * legacy clip playback, camera shake, spin and bob, and following a target. Expected values come
 * from frame count times frame length. Two tests also move the object from outside, which shows
 * that shake and bob add their own offset to the position and do not overwrite it.
 */
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationJson.h"
#include "platform/animation/AnimationModule.h"
#include "platform/animation/CameraShake.h"
#include "platform/animation/FollowTarget.h"
#include "platform/animation/SpinAndBob.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Turns from -90 to 90 degrees about z in 1 s, so each 0.1 s frame adds 18 degrees. The clip is
// later looked up as "sweep" or "drop", the file name without folder and extension.
std::shared_ptr<AnimationClip> Sweep(const char* name, bool loop) {
    auto doc = nlohmann::json::parse(R"({"length": 1, "curves": [{"path": "", "property": "localRotation",
        "keys": [{"time": 0, "value": [0, 0, -90]}, {"time": 1, "value": [0, 0, 90]}]}]})");
    doc["loop"] = loop;
    return std::make_shared<AnimationClip>(AnimationJson::ReadClip(doc, std::string("animations/clips/") + name + ".json"));
}

class EffectsTest : public ::testing::Test {
protected:
    EffectsTest() { InstallAnimation(engine); }
    Engine engine;
};

TEST_F(EffectsTest, LegacyAnimationPlaysNamedClipsAndFollowsItsEnabledSwitch) {
    GameObject* needle = GameObject::Create("Needle");
    // Kept inactive while the clips are assigned, so the default clip is already there when
    // activation starts playback.
    needle->SetActive(false);
    auto* anim = needle->AddComponent<Animation>();
    anim->clip = Sweep("sweep", true);
    anim->clips = {Sweep("drop", false)};
    needle->SetActive(true);
    EXPECT_TRUE(anim->IsPlaying("sweep")) << "plays the default clip when enabled";
    engine.RunFrames(5, 0.1f);
    EXPECT_NEAR(needle->transform().localEulerAngles().z, 0.0f, 0.01f);
    anim->SetEnabled(false);
    EXPECT_FALSE(anim->isPlaying());
    engine.RunFrames(3, 0.1f);
    EXPECT_NEAR(needle->transform().localEulerAngles().z, 0.0f, 0.01f) << "stopped where it was";

    anim->SetEnabled(true);
    // Playback resumes at 0.5 s, where the angle was 0, and two frames add 36 degrees. Starting
    // over would give -54.
    engine.RunFrames(2, 0.1f);
    EXPECT_NEAR(needle->transform().localEulerAngles().z, 36.0f, 0.01f) << "goes on from where it stopped";
    ASSERT_TRUE(anim->Play("drop"));
    // 1.2 s is longer than the clip, which ends and keeps its last angle.
    engine.RunFrames(12, 0.1f);
    EXPECT_FALSE(anim->isPlaying()) << "a clip that does not loop ends";
    EXPECT_NEAR(needle->transform().localEulerAngles().z, 90.0f, 0.01f);
    EXPECT_FALSE(anim->Play("missing"));
}

TEST_F(EffectsTest, CameraShakeRestartsWhenReEnabledAndSettlesBack) {
    GameObject* cam = GameObject::Create("Camera");
    cam->transform().SetLocalPosition({0, 2, -5});
    auto* shake = cam->AddComponent<CameraShake>();
    shake->duration = 0.5f;
    // 0.3 s of a 0.5 s shake; the next three frames take it past the end.
    engine.RunFrames(3, 0.1f);
    EXPECT_GT(Vector3::Distance(cam->transform().localPosition(), {0, 2, -5}), 1e-4f) << "shaking";
    engine.RunFrames(3, 0.1f);
    EXPECT_FALSE(shake->isShaking());
    EXPECT_NEAR(Vector3::Distance(cam->transform().localPosition(), {0, 2, -5}), 0.0f, 1e-5f);
    shake->SetEnabled(false);
    shake->SetEnabled(true);
    EXPECT_TRUE(shake->isShaking()) << "re-enabling restarts the shake";
    engine.RunFrames(2, 0.1f);
    // Moved in the middle of the shake. Settling must take away the shake's own offset and keep
    // this shift; going back to a position stored at the start would lose it.
    cam->transform().SetLocalPosition(cam->transform().localPosition() + Vector3(1, 0, 0));  // someone else moves it
    engine.RunFrames(6, 0.1f);
    EXPECT_NEAR(Vector3::Distance(cam->transform().localPosition(), {1, 2, -5}), 0.0f, 1e-5f);
}

TEST_F(EffectsTest, SpinAndBobAddToOtherMotion) {
    GameObject* piece = GameObject::Create("Piece");
    auto* spin = piece->AddComponent<SpinAndBob>();
    spin->spinSpeed = {0, 90, 0};
    spin->bobHeight = 0.5f;
    spin->bobSpeed = 1.0f;
    engine.RunFrames(5, 0.05f);  // a quarter bob: at the top
    EXPECT_NEAR(piece->transform().localPosition().y, 0.5f, 1e-4f);
    EXPECT_NEAR(piece->transform().localEulerAngles().y, 22.5f, 0.01f);
    // Set while the bob stands at +0.5. Half a cycle later it is at -0.5, a change of -1, so y
    // goes from -10 to -11. A bob that wrote absolute heights would undo the fall.
    piece->transform().SetLocalPosition({0, -10, 0});  // falling
    engine.RunFrames(10, 0.05f);  // half a bob more: from the top to the bottom
    EXPECT_NEAR(piece->transform().localPosition().y, -11.0f, 1e-4f);
}

TEST_F(EffectsTest, FollowTargetSnapsOrEases) {
    GameObject* prop = GameObject::Create("Prop");
    GameObject* item = GameObject::Create("Item");
    auto* follow = item->AddComponent<FollowTarget>();
    engine.RunFrames(1, 0.1f);
    EXPECT_NEAR(item->transform().position().magnitude(), 0.0f, 1e-6f) << "no target: stays";
    follow->target = &prop->transform();
    follow->offset = {0, 1, 0};
    prop->transform().SetPosition({3, 0, 0});
    engine.RunFrames(1, 0.1f);
    EXPECT_NEAR(Vector3::Distance(item->transform().position(), {3, 1, 0}), 0.0f, 1e-6f);
    // Without a smooth time the item snapped to target plus offset, (3, 1, 0). Now a single 0.1 s
    // frame may cover just part of the way from 3 to 13.
    follow->smoothTime = 0.5f;
    prop->transform().SetPosition({13, 0, 0});
    engine.RunFrames(1, 0.1f);
    float x = item->transform().position().x;
    EXPECT_GT(x, 3.0f);
    EXPECT_LT(x, 13.0f) << "eases, does not snap";
}

}  // namespace
}  // namespace platform
