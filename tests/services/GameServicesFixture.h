#pragma once
// A clean world for each game-services test: the game's own data folder, no settings
// beyond the ad units below, a memory progress store, fresh outside services and device
// simulators, an empty run log that keeps records, a null audio backend, the shared ad
// and reward state as a run starts, and an engine with every module installed.
// FreshWorld() starts over inside one test (table tests of whole set-ups).
#include "tests/support/GameTestSupport.h"
#include "app/EngineSetup.h"
#include "app/VibrationsManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/device/DateTime.h"
#include "platform/device/Device.h"
#include "platform/device/ProgressStore.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/Services.h"
#include "services/AdmobManager.h"
#include "services/AdsManager.h"
#include "services/Data_Corvane.h"
#include "services/MaxManager.h"
#include "services/ServiceTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class GameServicesFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    GameServicesFixture() { FreshWorld(); }
    ~GameServicesFixture() override {
        engine_.reset();
        Clean();
        platform::Log::SetCapture(false);
        platform::Log::SetQuiet(false);
    }

    void FreshWorld() {
        engine_.reset();
        Clean();
        RegisterTypes();
        engine_ = std::make_unique<platform::Engine>();
        game::InstallModules(*engine_);
    }

    platform::Engine& engine() { return *engine_; }
    void Frames(int n) { engine_->RunFrames(n, kFrame); }
    void Run(float seconds) { Frames(int(seconds / kFrame + 0.5f)); }

    // "ads" run-log records of one SDK event ("show", "showBanner", "load" ...) for a format.
    static int AdEvents(const std::string& sdk, const std::string& event, const std::string& format) {
        int n = 0;
        for (const auto& r : platform::Log::Records("ads"))
            if (r["sdk"] == sdk && r["event"] == event && r.value("format", "") == format) ++n;
        return n;
    }
    // Analytics records of one service, in order.
    static std::vector<nlohmann::json> Analytics(const std::string& service) {
        std::vector<nlohmann::json> out;
        for (const auto& r : platform::Log::Records("analytics"))
            if (r["service"] == service) out.push_back(r);
        return out;
    }
    static bool DevLine(const std::string& text) {
        for (const auto& r : platform::Log::Records("dev"))
            if (r["text"] == text) return true;
        return false;
    }
    static platform::NullAudioBackend& heard() {
        return dynamic_cast<platform::NullAudioBackend&>(platform::AudioSystem::Backend());
    }

private:
    static void RegisterTypes() {
        game::RegisterAllTypes();
        game::RegisterServiceTypes(platform::Registry());
    }

    static void Clean() {
        game::test::ResetGameState();
        UseAdUnits();
    }

    // Every format of each SDK gets its own unit.
    static void UseAdUnits() {
        using platform::Settings;
        for (const char* format : {"banner", "collapsibleBanner", "mrec", "interstitial", "rewarded", "appOpen"}) {
            Settings::Set(std::string("ads.first.units.") + format, std::string("first-") + format);
            Settings::Set(std::string("ads.mediation.units.") + format, std::string("mediation-") + format);
        }
    }

    std::unique_ptr<platform::Engine> engine_;
};

// The ads facade with both adapters on one object, wired as the start-up object wires them.
struct AdsRig {
    game::AdsManager* ads = nullptr;
    game::AdmobManager* admob = nullptr;
    game::MaxManager* max = nullptr;

    static AdsRig Create() {
        AdsRig rig;
        platform::GameObject* go = platform::GameObject::Create("Ads");
        rig.ads = go->AddComponent<game::AdsManager>();
        rig.admob = go->AddComponent<game::AdmobManager>();
        rig.max = go->AddComponent<game::MaxManager>();
        rig.ads->admobManager = rig.admob;
        rig.ads->maxManager = rig.max;
        rig.admob->adsManager = rig.ads;
        rig.admob->maxManager = rig.max;
        rig.max->adsManager = rig.ads;
        rig.max->admobManager = rig.admob;
        return rig;
    }
};
