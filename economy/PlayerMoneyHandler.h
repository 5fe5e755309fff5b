#pragma once
// The money stack a character carries: more pieces show as the balance grows, and
// the carrier's animation layer 1 (the carrying pose) is on while any piece shows.
// It follows the wallet's changes while shown.
#include "platform/animation/Animator.h"
#include "platform/scene/MonoBehaviour.h"

#include <vector>

namespace game {

class PlayerMoneyHandler : public platform::MonoBehaviour {
public:
    // Bottom first.
    std::vector<platform::Ref<platform::GameObject>> moneyObejects;
    // Pieces shown (-1 none); starts as "nothing applied yet" so the first frame sets the stack.
    int index = kNotApplied;
    int currentIndex = -1;
    platform::Ref<platform::Animator> animator;

    void OnEnable() override;
    void OnDisable() override;
    // Shows the stack for this balance.
    void Follow(int balance);

    // The stack level for a balance: -1 up to 50 coins, 39 above 10000.
    static int LevelFor(int money);

private:
    static constexpr int kNotApplied = -2;
    void Apply();
};

}  // namespace game
