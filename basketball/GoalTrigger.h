#pragma once
// The trigger volume in the basket. A ball (tagged "Player") passing through counts one
// basket per shot (and sets the controller's `win` until two seconds after the ball is back), speeds the
// shot meter up on every pass, writes the count, plays a basket sound and the confetti,
// shows the basket's marker and, two seconds later, wins on the third basket or puts the
// ball back for the next shot.
#include "platform/core/RunLocal.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Text.h"

#include <vector>

namespace game {

class GoalTrigger : public platform::MonoBehaviour {
public:
    static constexpr float kCheckDelay = 2.0f;
    static constexpr float kSpeedUp = 0.2f;

    // Baskets scored in this game.
    static inline platform::RunLocal<int> GoalNumber{0};

    platform::Ref<platform::Text> Goal;
    std::vector<platform::Ref<platform::ParticleSystem>> ConfettiParticles;

    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void CheckLevelComplete();
};

}  // namespace game
