/*
 * Turns enabling the panel into a timed sequence: the delay and the bar fill run first, and their
 * completion leads either to the scene-loading coroutine or to a delayed hide. The callbacks hold
 * Refs and test them, since the objects may be destroyed while a timer runs.
 */
#include "shell/AsyncLoading.h"

#include "shell/StoreKeys.h"
#include "platform/device/ProgressStore.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"
#include "shell/Saturating.h"

namespace game {

using platform::ProgressStore;

const char* SceneNameOf(SceneNames scene) {
    switch (scene) {
        case SceneNames::MainMenu: return "MainMenu";
        case SceneNames::GamePlay: return "GamePlay";
        case SceneNames::Splash: return "Splash";
    }
    // Reached only by a value outside the named scenes, which falls back to the main menu.
    return "MainMenu";
}

void AsyncLoading::Awake() {
    // Runs once per created panel, so showing the same panel again grants no further spin.
    keys::Spins.Set(Next(keys::Spins.Get()));
}

void AsyncLoading::OnEnable() { StartLoadingAsync(SceneNameOf(sceneToLoad)); }

void AsyncLoading::OnDestroy() { StopAllCoroutines(); }

void AsyncLoading::StartLoadingAsync(const std::string& sceneName) {
    platform::Ref<AsyncLoading> self = this;
    auto filled = [self, sceneName] {
        if (self) self->BarFilled(sceneName);
    };
    if (!progressImage) {
        // Without a bar the wait has the same length: delay 0 and duration 1 reach BarFilled after
        // 1 second.
        platform::Tweens::DelayedCall(delay + duration, filled);
        return;
    }
    platform::UiTweens::FillAmount(*progressImage, 1.0f, duration).SetEase(easeType).SetDelay(delay).OnComplete(filled);
}

void AsyncLoading::BarFilled(const std::string& sceneName) {
    if (loadScene) {
        StartCoroutine(LoadSceneAsync(sceneName));
        return;
    }
    // Capturing the panel instead of this component lets the hide work even if the component is
    // destroyed during the pause.
    platform::Ref<platform::GameObject> panel = loadingPanel;
    platform::Tweens::DelayedCall(kCoverPause, [panel] {
        if (panel) panel->SetActive(false);
    });
}

// The name is taken by value because the coroutine outlives the caller's string across its waits.
platform::Sequence AsyncLoading::LoadSceneAsync(std::string sceneName) {
    co_await platform::WaitForSeconds(kLoadStartDelay);
    loadingAsync = platform::SceneManager::LoadSceneAsync(sceneName);
    if (loadingAsync->failed) co_return;
    loadingAsync->allowSceneActivation = false;
    while (true) {
        if (loadingAsync->isDone) {
            co_await platform::EndOfFrame();
            co_return;
        }
        // Checked once per frame: progress 0.85 waits for another frame, 0.9 permits activation,
        // and the loop then goes on until isDone.
        if (loadingAsync->progress >= kActivationProgress) loadingAsync->allowSceneActivation = true;
        co_await platform::NextFrame();
    }
}

}  // namespace game
