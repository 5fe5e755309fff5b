#pragma once
// What the game's test fixtures share: a pointer the test drives frame by frame,
// and a reset of every piece of process-wide state the engine and the game keep
// (settings, services, store, clock, log, audio, statics of the single instances),
// so each test starts from a fresh world.
#include "app/EngineSetup.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/camera/Screen.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/device/DateTime.h"
#include "platform/device/Device.h"
#include "platform/device/ProgressStore.h"
#include "platform/input/Input.h"
#include "platform/input/InputSource.h"
#include "platform/math/Random.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"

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

// Back to a fresh world: call with no engine alive. The run log is captured (quietly)
// so tests can read it.
inline void ResetGameState() {
    using namespace platform;
    Assets::SetDataDir(LIMBRUSH_DATA_DIR);
    Settings::Reset();
    DateTime::SetClockOverride(std::nullopt);
    ProgressStore::Install(nullptr);
    SceneManager::Reset();
    Screen::Reset();
    Log::SetCapture(true);
    Log::SetQuiet(true);
    Log::ClearRecords();
    Random::InitState(1);
    Time::timeScale = 1.0f;
    ResetSharedState();
}

}  // namespace game::test
