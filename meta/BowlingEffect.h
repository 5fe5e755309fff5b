#pragma once
// The bowling pins and their pop-in: when enabled every pin is made a still trigger
// and shrunk to its hidden scale, then the pins pop in one after another (a click
// each) and finally become solid bodies that the ball knocks over for real. Counts the
// pins knocked down (tilted past `kDownTilt`).
#include "platform/math/Vector3.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Sequence.h"
#include "platform/tween/Easing.h"

#include <vector>

namespace game {

class BowlingEffect : public platform::MonoBehaviour {
public:
    static constexpr float kDownTilt = 45.0f;  // degrees off upright: a pin that is down
    static constexpr float kOverlap = 0.2f;    // each pin starts this long before the last one ended

    struct PinEffect {
        platform::Vector3 initialScale;
        platform::Vector3 finalScale = platform::Vector3::one;
        float delay = 0.0f;
        float duration = 0.3f;
        platform::Ease ease = platform::Ease::OutBack;
        platform::Ref<platform::Transform> transform;
        platform::Ref<platform::Collider> meshCollider;
        platform::Ref<platform::Rigidbody> rb;

        // A still trigger (true) or a solid, dynamic body (false).
        void SetCollideTrigger(bool on);
        void PlayEffect() const;
        void DoInitialScaling() const;
        bool IsDown() const;

    private:
        void LookUp();
    };

    std::vector<PinEffect> pinsEffect;
    float pinsStartDelay = 0.5f;

    void OnEnable() override;
    void PlayEffect();
    platform::Sequence PinsEffect();
    int PinsDown() const;

private:
    platform::Coroutine running_;
};

}  // namespace game
