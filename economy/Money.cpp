#include "economy/Money.h"

#include "core/StoreKeys.h"
#include "platform/device/ProgressStore.h"

#include <string>

namespace game {

using platform::ProgressStore;

void Money::Update() {
    if (moneyText) moneyText->text = std::to_string(ProgressStore::GetInt(keys::Money, keys::MoneyDefault));
}

void Money::AddMoney() {
    ProgressStore::SetInt(keys::Money, ProgressStore::GetInt(keys::Money, keys::MoneyDefault) + kButtonAmount);
}

}  // namespace game
