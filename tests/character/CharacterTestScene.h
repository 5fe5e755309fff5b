/*
 * Provides the fixture on which the character tests are built: a new engine for each test, with
 * process-wide state put back to its defaults first. The constructor registers the component
 * types, resets screen, input and time, hands a scripted pointer to the input system and then
 * installs the modules. From there on a test advances time itself, at a fixed 1/60 s per frame.
 * Pointer helpers queue one event and run one frame, so input and simulation move in step.
 */
#pragma once
// A fresh engine with every module the character runs on (input, UI pointer
// dispatch, physics, animation, IK, tweens, audio), a pointer the test drives frame
// by frame, and helpers that load the game's character, camera and HUD templates.
#include "platform/animation/AnimationModule.h"
#include "platform/audio/AudioModule.h"
#include "platform/camera/CameraModule.h"
#include "platform/camera/Screen.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ik/IKModule.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/render/RenderModule.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/tween/TweenModule.h"
#include "platform/ui/UiModule.h"

#include "character/CharacterTypes.h"
#include "tests/support/GameTestSupport.h"
#include "services/ServiceTypes.h"
#include "shell/ShellTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {

inline void RegisterTypesOnce() {
    // The registry outlives each test, so registration hangs on a function-local static, which C++
    // initialises once however many fixtures are built. Render and camera types are included
    // although no such module is installed below, since templates carry those components and have
    // to be loadable.
    static bool registered = [] {
        auto& r = platform::Registry();
        platform::RegisterSceneTypes(r);
        platform::RegisterInputTypes(r);
        platform::RegisterCameraTypes(r);
        platform::RegisterUITypes(r);
        platform::RegisterPhysicsTypes(r);
        platform::RegisterAnimationTypes(r);
        platform::RegisterIKTypes(r);
        platform::RegisterTweenTypes(r);
        platform::RegisterAudioTypes(r);
        platform::RegisterRenderTypes(r);
        RegisterShellTypes(r);
        RegisterServiceTypes(r);
        RegisterCharacterTypes(r);
        return true;
    }();
    (void)registered;
}

class CharacterTest : public ::testing::Test {
protected:
    CharacterTest() {
        RegisterTypesOnce();
        platform::Assets::SetDataDir(LIMBRUSH_DATA_DIR);
        // Screen, input and time scale are static, and a value changed by an earlier test would
        // otherwise carry over.
        platform::Screen::Reset();
        platform::Input::Reset();
        platform::Time::timeScale = 1.0f;
        auto source = std::make_unique<TestPointer>();
        // The raw pointer is taken before the move, after which `source` is empty and the input
        // system owns the object.
        pointer = source.get();
        platform::Input::SetSource(std::move(source));
        platform::InstallPhysics(engine);
        platform::InstallInput(engine);
        platform::InstallUI(engine);
        platform::InstallAnimation(engine);
        platform::InstallIK(engine);
        platform::InstallTweens(engine);
        platform::InstallAudio(engine);
    }
    // The body of the destructor runs before the members are destroyed, so input is reset while
    // the engine still exists.
    ~CharacterTest() override { platform::Input::Reset(); }

    using Kind = platform::InputEvent::Kind;
    void Press(float x, float y) { Step(Kind::PointerDown, x, y); }
    void MoveTo(float x, float y) { Step(Kind::PointerMove, x, y); }
    void Release(float x, float y) { Step(Kind::PointerUp, x, y); }
    void Frame() { engine.Step(1.0f / 60.0f); }
    void Frames(int n) { engine.RunFrames(n, 1.0f / 60.0f); }

    // A copy of a game template (data/prefabs/PATH.json), shown.
    static platform::GameObject* Spawn(const std::string& path, platform::Transform* parent = nullptr) {
        return platform::Instantiate(*platform::SceneLoader::Template(path), parent);
    }

    platform::Engine engine;
    // Not owned: it refers to the source held by the input system and is meant for queueing events
    // during the test.
    TestPointer* pointer = nullptr;

private:
    // Each event gets a frame of its own, so a press, two moves and a release take four frames.
    // Two events queued together would be handled in a single frame, and a drag could not be
    // observed halfway.
    void Step(Kind kind, float x, float y) {
        pointer->next.push_back(platform::InputEvent::Pointer(kind, {x, y}));
        Frame();
    }
};

}  // namespace game::test
