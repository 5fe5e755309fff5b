/*
 * Runs the start-up scene: Awake sets the frame rate and updates the store, then Start launches
 * the coroutine that loads sceneName behind a timed bar. The coroutine first runs out kBarSeconds,
 * then waits until the load has failed or reached kActivationProgress, and only then allows
 * activation.
 */
#include "shell/SwitchScene.h"

#include "shell/StoreKeys.h"
#include "platform/core/Time.h"
#include "platform/device/ProgressStore.h"
#include "platform/scene/SceneManager.h"
#include "shell/Saturating.h"

namespace game {

using platform::ProgressStore;

void SwitchScene::Awake() {
    platform::Time::targetFrameRate = kFrameRate;
    keys::MetaLevel.Set(keys::MetaLevelNone);
    // Next saturates, so a spin count at the largest int stays there.
    keys::Spins.Set(Next(keys::Spins.Get()));
}

void SwitchScene::Start() { StartCoroutine(LoadScene()); }

platform::Sequence SwitchScene::LoadScene() {
    auto load = platform::SceneManager::LoadSceneAsync(sceneName);
    // Set before the first wait, so a quick load cannot replace this scene while the bar runs.
    load->allowSceneActivation = false;
    float time = 0.0f;
    while (time < kBarSeconds) {
        if (loadingFill) loadingFill->SetFillAmount(time / kBarSeconds);
        co_await platform::NextFrame();
        time += platform::Time::deltaTime;
    }
    // A scene missing from the build never loads: the bar stays full (the error is logged).
    while (!load->failed && load->progress < kActivationProgress) co_await platform::NextFrame();
    load->allowSceneActivation = true;
}

}  // namespace game
