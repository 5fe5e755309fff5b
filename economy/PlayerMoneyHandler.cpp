/*
 * Turns the wallet balance into a stack level and shows the matching pieces. Follow runs on
 * enabling and on wallet changes, but Apply touches the scene only when the level differs from the
 * one last applied.
 */
#include "economy/PlayerMoneyHandler.h"

#include "economy/Wallet.h"
#include "platform/scene/GameObject.h"

#include <array>

namespace game {

int PlayerMoneyHandler::LevelFor(int money) {
    // Balance thresholds of levels 39 down to 0: the level is the first one the balance exceeds.
    static constexpr std::array<int, 40> kAbove = {
        10000, 7500, 7000, 6500, 6000, 5750, 5500, 5350, 5200, 5000, 4850, 4700, 4500, 4350,
        4200,  4000, 3800, 3650, 3500, 3350, 3200, 3000, 2800, 2650, 2500, 2350, 2200, 2000,
        1800,  1650, 1500, 1350, 1200, 1000, 850,  700,  500,  250,  100,  50};
    // The thresholds fall, so the first hit is the highest one exceeded. 120 passes 100 at i = 38
    // and gives 40 - 1 - 38 = 1; exactly 100 gives 0, as the test is strict.
    for (size_t i = 0; i < kAbove.size(); ++i)
        if (money > kAbove[i]) return int(kAbove.size() - 1 - i);
    return -1;
}

void PlayerMoneyHandler::OnEnable() {
    animator = GetComponentInChildren<platform::Animator>(true);
    Follow(Wallet::Balance());
    Wallet::Changed.Add(this, &PlayerMoneyHandler::Follow);
}

void PlayerMoneyHandler::OnDisable() { Wallet::Changed.Remove(this, &PlayerMoneyHandler::Follow); }

void PlayerMoneyHandler::Follow(int balance) {
    currentIndex = LevelFor(balance);
    if (currentIndex != index) Apply();
}

void PlayerMoneyHandler::Apply() {
    index = currentIndex;
    if (animator && animator->layerCount() > 1) animator->SetLayerWeight(1, index == -1 ? 0.0f : 1.0f);
    // Level 1 shows pieces 0 and 1; level -1 hides them all.
    for (size_t i = 0; i < moneyObejects.size(); ++i)
        if (moneyObejects[i]) moneyObejects[i]->SetActive(index >= int(i));
}

}  // namespace game
