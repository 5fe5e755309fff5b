#pragma once
// The fixture base of the game's tests: each test (and each FreshWorld of a table test)
// starts from fresh inputs (ResetTestInputs) and a new engine with every module
// installed, whose construction starts a fresh run, and runs frames of 1/60 s. Fixtures add what they put into that world
// between NewWorld() and NewEngine().
#include "app/EngineSetup.h"
#include "tests/support/GameTestSupport.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace game::test {

class GameWorldFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    ~GameWorldFixture() override {
        engine_.reset();
        ResetTestInputs();
        platform::Log::SetCapture(false);
        platform::Log::SetQuiet(false);
    }

    // Ends the engine there is and sets the inputs of a fresh world.
    void NewWorld() {
        engine_.reset();
        ResetTestInputs();
    }
    void NewEngine() {
        engine_ = std::make_unique<platform::Engine>();
        InstallModules(*engine_);
    }

    platform::Engine& engine() { return *engine_; }
    void Frames(int n) { engine_->RunFrames(n, kFrame); }
    void Run(float seconds) { Frames(int(seconds / kFrame + 0.5f)); }

    // Analytics records of one service, in order.
    static std::vector<nlohmann::json> Analytics(const std::string& service) {
        std::vector<nlohmann::json> out;
        for (const auto& r : platform::Log::Records("analytics"))
            if (r["service"] == service) out.push_back(r);
        return out;
    }

private:
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace game::test
