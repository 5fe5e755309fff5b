#pragma once
// What the game's test fixtures share: a pointer the test drives frame by frame, and
// the inputs every test world starts from (the game's data folder, no settings, a
// memory store, the system clock, a quiet captured log, the random seed). Run state
// (services, device, input, audio, the single instances and the game's statics) is
// fresh because every engine that starts a run resets it (platform::RunLocal).
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/device/DateTime.h"
#include "platform/device/ProgressStore.h"
#include "platform/input/InputSource.h"
#include "platform/math/Random.h"
#include "platform/scene/Assets.h"

#include <vector>

namespace game::test {

// Feeds the pointer events a test queues to Input at the next frame.
class TestPointer : public platform::InputSource {
public:
    std::vector<platform::InputEvent> next;
    void Poll(double, std::vector<platform::InputEvent>& events) override {
        events.insert(events.end(), next.begin(), next.end());
        next.clear();
    }
};

// The inputs of a fresh test world: call with no engine alive. The run log is captured
// (quietly) so tests can read it.
inline void ResetTestInputs() {
    using namespace platform;
    Assets::SetDataDir(LIMBRUSH_DATA_DIR);
    Settings::Reset();
    DateTime::SetClockOverride(std::nullopt);
    ProgressStore::Install(nullptr);
    Log::SetCapture(true);
    Log::SetQuiet(true);
    Log::ClearRecords();
    Random::InitState(1);
}

}  // namespace game::test
