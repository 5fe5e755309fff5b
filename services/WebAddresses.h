#pragma once
// The web addresses the game opens outside itself. All are settings (see this
// folder's README): the privacy policy, and the store's app-details page of the game.
#include <string>

namespace game {

std::string PrivacyPolicyUrl();
// The store page with the application identifier as its "id" query value.
std::string StorePageUrl();

}  // namespace game
