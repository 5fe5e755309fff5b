#pragma once
// A guest or a coin along the wedding aisle (a trigger volume): only the character's own
// object counts. A guest (`emotionNumber` 0 anger, 1 cry, 2 joy) stops the couple for
// its emotion once; a coin (`imMoney`) pays 20 coins through the wallet, plays its
// sound and disappears.
#include "platform/scene/MonoBehaviour.h"

namespace game {

class PlayerFinder : public platform::MonoBehaviour {
public:
    static constexpr int kCoinValue = 20;

    int emotionNumber = -1;
    bool imMoney = false;

    void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
