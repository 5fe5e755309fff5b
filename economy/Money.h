#pragma once
// The coin counter: shows the balance while it is shown, following every change the wallet makes.
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Text.h"

namespace game {

class Money : public platform::MonoBehaviour {
public:
    static constexpr int kButtonAmount = 5000;

    platform::Ref<platform::Text> moneyText;

    void OnEnable() override;
    void OnDisable() override;
    void Show(int balance);
    // The counter's button: +5000 coins.
    void AddMoney();
};

}  // namespace game
