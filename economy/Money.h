#pragma once
// The coin counter: shows the balance ("Money") every frame, so it follows any writer at once.
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Text.h"

namespace game {

class Money : public platform::MonoBehaviour {
public:
    static constexpr int kButtonAmount = 5000;

    platform::Ref<platform::Text> moneyText;

    void Update() override;
    // The counter's button: +5000 coins.
    void AddMoney();
};

}  // namespace game
