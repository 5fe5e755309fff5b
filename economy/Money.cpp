/*
 * Shows the wallet's balance on a label; AddMoney changes only the wallet, whose change event
 * updates the text.
 */
#include "economy/Money.h"

#include "economy/Wallet.h"

#include <string>

namespace game {

void Money::OnEnable() {
    // The event reports only later changes, so the current balance is drawn first.
    Show(Wallet::Balance());
    Wallet::Changed.Add(this, &Money::Show);
}

void Money::OnDisable() { Wallet::Changed.Remove(this, &Money::Show); }

void Money::Show(int balance) {
    if (moneyText) moneyText->text = std::to_string(balance);
}

void Money::AddMoney() { Wallet::Add(kButtonAmount); }

}  // namespace game
