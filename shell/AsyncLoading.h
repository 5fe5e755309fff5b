#pragma once
// The in-game loading panel: showing it fills its bar with a tween, then either
// loads its scene asynchronously (activation held back until the scene is nearly
// built) or, when only covering an in-place reload, hides itself a second later.
// Every panel created hands the player one fortune-wheel spin.
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/tween/Easing.h"
#include "platform/ui/Image.h"

#include <memory>
#include <string>

namespace game {

// The member's name is the scene loaded.
enum class SceneNames { MainMenu = 0, GamePlay = 1, Splash = 2 };
const char* SceneNameOf(SceneNames scene);

class AsyncLoading : public platform::MonoBehaviour {
public:
    static constexpr float kCoverPause = 1.0f;
    static constexpr float kLoadStartDelay = 0.1f;
    static constexpr float kActivationProgress = 0.9f;

    platform::Ref<platform::Image> progressImage;
    std::shared_ptr<platform::AsyncOperation> loadingAsync;
    SceneNames sceneToLoad = SceneNames::MainMenu;
    bool loadScene = true;
    platform::Ref<platform::GameObject> loadingPanel;
    float duration = 1.0f;
    platform::Ease easeType = platform::Ease::Linear;
    float delay = 0.0f;
    float endValueX = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void StartLoadingAsync(const std::string& sceneName);
    platform::Sequence LoadSceneAsync(std::string sceneName);

private:
    void BarFilled(const std::string& sceneName);
};

}  // namespace game
