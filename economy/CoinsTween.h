#pragma once
// The coin flight: each time its object is shown it scatters coins around a spawn
// point, flies them one by one to the coin counter (which jumps as they land) and,
// 0.25 seconds after the last one landed, invokes OnComplete and pays AmountToAdd
// (-1 pays nothing). Showing it again before it finished starts it over.
#include "platform/scene/CallbackList.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/tween/Easing.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace game {

class CoinsTween : public platform::MonoBehaviour {
public:
    static constexpr float kShrinkTime = 0.4f;
    static constexpr float kPayDelay = 0.25f;
    static constexpr float kPunchTime = 0.1f;

    platform::Ref<platform::GameObject> coinsPrefab;
    int coinsAmout = 10;
    platform::Ref<platform::Transform> canvas;
    platform::Ref<platform::RectTransform> spawnPos;
    platform::Vector3 randomnessMax;
    platform::Vector3 randomnessMin;
    platform::Ref<platform::RectTransform> targetPos;
    float delayMin = 0.5f;
    float delayMax = 1.0f;
    float startDelay = 0.5f;
    float duration = 1.0f;
    platform::Ease tweenEase = platform::Ease::Unset;
    platform::Vector3 punchScaleFactor{1.0f, 1.0f, 1.0f};
    platform::Ease punchEase = platform::Ease::InOutElastic;
    std::vector<platform::Ref<platform::Transform>> m_coins;
    platform::Vector3 m_targetScale{1.0f, 1.0f, 1.0f};
    bool m_usePunch = true;
    int AmountToAdd = -1;
    platform::CallbackList OnComplete;
    int idx = 0;

    void OnEnable() override;

private:
    void SpawnCoins();
    void DestroyCoins();
    platform::Sequence Fly();
    void Arrive(platform::Transform& coin);
    void Punch();
    platform::Sequence Finish();
};

}  // namespace game
