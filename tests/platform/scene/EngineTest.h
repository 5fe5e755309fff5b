#pragma once
// The fixture that gives every engine core test a fresh engine, with the test
// component types of TestComponents.h registered.
#include "TestComponents.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace platform::test {

// A fresh engine per test, the test types registered, the call log and error
// records cleared, the data folder set to a fixture folder.
class EngineTest : public ::testing::Test {
public:
    EngineTest() {
        RegisterTestTypes();
        Calls().clear();
        Log::SetCapture(true);
        Log::ClearRecords();
        Assets::SetDataDir(FixtureDir("game"));
        SceneManager::Install(engine);
    }
    ~EngineTest() override { Assets::SetDataDir(LIMBRUSH_DATA_DIR); }

    GameObject* Make(const std::string& name, Transform* parent = nullptr) { return GameObject::Create(name, parent); }
    template <class T>
    T* MakeWith(const std::string& name, Transform* parent = nullptr) {
        return Make(name, parent)->AddComponent<T>();
    }
    void Frames(int n, float dt = 1.0f / 60.0f) { engine.RunFrames(n, dt); }
    static size_t Errors() { return Log::Records("error").size(); }

    Engine engine;
};

}  // namespace platform::test
