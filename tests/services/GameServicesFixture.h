#pragma once
// A clean world for each game-services test: the game's own data folder, no settings
// beyond the ad units below, a memory progress store, fresh outside services and device
// simulators, an empty run log that keeps records, a null audio backend, the shared ad
// and reward state as a run starts, and an engine with every module installed.
// FreshWorld() starts over inside one test (table tests of whole set-ups).
#include "tests/support/GameWorldFixture.h"
#include "shell/VibrationsManager.h"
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

class GameServicesFixture : public game::test::GameWorldFixture {
protected:
    GameServicesFixture() { FreshWorld(); }

    void FreshWorld() {
        NewWorld();
        UseAdUnits();
        game::RegisterAllTypes();
        game::RegisterServiceTypes(platform::Registry());
        NewEngine();
    }

    // "ads" run-log records of one SDK event ("show", "showBanner", "load" ...) for a format.
    static int AdEvents(const std::string& sdk, const std::string& event, const std::string& format) {
        int n = 0;
        for (const auto& r : platform::Log::Records("ads"))
            if (r["sdk"] == sdk && r["event"] == event && r.value("format", "") == format) ++n;
        return n;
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
    // Every format of each SDK gets its own unit.
    static void UseAdUnits() {
        using platform::Settings;
        for (const char* format : {"banner", "collapsibleBanner", "mrec", "interstitial", "rewarded", "appOpen"}) {
            Settings::Set(std::string("ads.first.units.") + format, std::string("first-") + format);
            Settings::Set(std::string("ads.mediation.units.") + format, std::string("mediation-") + format);
        }
    }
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
