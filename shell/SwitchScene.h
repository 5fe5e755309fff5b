#pragma once
// The start-up scene's loader: fixes the frame rate, clears the meta-level request,
// hands the player one fortune-wheel spin and loads the first real scene behind a
// loading bar that runs for at least three seconds.
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace game {

class SwitchScene : public platform::MonoBehaviour {
public:
    static constexpr int kFrameRate = 60;
    static constexpr float kBarSeconds = 3.0f;
    static constexpr float kActivationProgress = 0.9f;

    std::string sceneName;
    platform::Ref<platform::Image> loadingFill;
    platform::Ref<platform::Text> loadingText;

    void Awake() override;
    void Start() override;
    platform::Sequence LoadScene();
};

}  // namespace game
