#pragma once
// A clean world for level-play tests: the game's data folder, a memory progress store,
// fresh outside services and device simulators, a run log that keeps records, a null
// audio backend, a pointer the test drives, the shared reward and ad state as a run
// starts, and an engine with every module installed. LoadMainMenu() builds the real
// main scene; Tap() presses and releases the pointer on a UI element's centre.
#include "tests/support/GameWorldFixture.h"
#include "core/LevelPlayRewards.h"
#include "character/CharacterTypes.h"
#include "core/IKControll.h"
#include "core/LevelManager.h"
#include "core/LevelPlayTypes.h"
#include "economy/DailyRewardStyling.h"
#include "shell/StoreKeys.h"
#include "platform/audio/AudioSystem.h"
#include "platform/camera/Screen.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/device/ProgressStore.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/Services.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "services/AdsManager.h"
#include "services/Data_Corvane.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game::test {

class LevelPlayFixture : public GameWorldFixture {
protected:
    LevelPlayFixture() { FreshWorld(); }

    void FreshWorld() {
        NewWorld();
        static bool registered = [] {
            RegisterAllTypes();
            RegisterLevelPlayRewards();
            return true;
        }();
        (void)registered;
        NewEngine();
        auto source = std::make_unique<TestPointer>();
        pointer_ = source.get();
        platform::Input::SetSource(std::move(source));
        platform::SceneManager::SetBuildScenes({"Splash", "MainMenu", "FootBall", "BasketBall", "MetaGame"}, "Splash");
    }

    // The real main scene, as the build loads it, for a returning player: the first
    // launch's character choice was made and the daily reward of this run was offered.
    IKControll& LoadMainMenu() {
        if (!keys::Player.IsSet()) keys::Player.Set(0);
        DailyRewardStyling::loading1stTime = false;
        platform::SceneManager::LoadSceneNow("MainMenu");
        return *IKControll::instance;
    }

    static platform::GameObject& Find(const std::string& name) {
        platform::GameObject* go = platform::GameObject::Find(name);
        EXPECT_NE(go, nullptr) << name;
        return *go;
    }

    // Queues a pointer event for the next frame.
    void Pointer(platform::InputEvent::Kind kind, platform::Vector2 at) {
        pointer_->next.push_back(platform::InputEvent::Pointer(kind, at));
    }

    // A press and a release on the element's centre, one frame each.
    void Tap(const platform::GameObject& element) {
        platform::RectTransform* rect = platform::RectTransform::Find(element);
        ASSERT_NE(rect, nullptr) << element.name;
        const auto corners = rect->GetWorldCorners();
        const platform::Vector2 centre((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
        pointer_->next.push_back(platform::InputEvent::Pointer(platform::InputEvent::Kind::PointerDown, centre));
        Frames(1);
        pointer_->next.push_back(platform::InputEvent::Pointer(platform::InputEvent::Kind::PointerUp, centre));
        Frames(1);
    }

    static int Store(const StoreKey<int>& key, int fallback = 0) { return key.GetOr(fallback); }
    static void SetStore(const StoreKey<int>& key, int value) { key.Set(value); }
    // By the name as it stands in the store (the key families' texts).
    static int Store(std::string_view name) { return platform::ProgressStore::GetInt(name); }
    static void SetStore(std::string_view name, int value) { platform::ProgressStore::SetInt(name, value); }

private:
    TestPointer* pointer_ = nullptr;
};

}  // namespace game::test
