#pragma once
// The golf level's three portals (index = flight order) and their scale animation.
// `PlayPortalEffect` opens them one after another from their closed scale (once, then
// `onComplete`; or over and over with `useLoop`); `TurnOff` closes the listed ones one
// after another. `EnventualDelay` is the length of one opening pass, which the golf
// cut-scene holds its view for.
#include "platform/math/Vector3.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/Sequence.h"
#include "platform/tween/Easing.h"
#include "shell/ComponentSingleton.h"

#include <vector>

namespace game {

class GolfPortalEffect : public ComponentSingleton<GolfPortalEffect> {
public:
    struct PortalConfig {
        platform::Ref<platform::Transform> obj;
        platform::Vector3 targetScale = platform::Vector3::one;
        platform::Vector3 initialScale;
        float delay = 0.0f;
        float duration = 0.5f;
        platform::Ease ease = platform::Ease::OutBack;

        void DoEffect() const;  // opens: to `targetScale`
        void DoRewind() const;  // closes: back to `initialScale`
        void DoInitialScaling() const;
    };

    std::vector<PortalConfig> effectConfigs;
    float delay = 0.0f;
    float endDelay = 0.5f;
    bool useLoop = false;
    platform::CallbackList onComplete;
    bool shouldHaveToStart = true;

    void OnEnable() override;
    void PlayPortalEffect();
    void TurnOff(std::vector<int> indexes);
    void DoInitialScaling();
    float EnventualDelay() const;

private:
    platform::Sequence StartPortalEffect();
    platform::Sequence Close(std::vector<int> indexes);

    int passIndex_ = 0;
};

}  // namespace game
