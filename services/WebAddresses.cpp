/*
 * Reads the settings on each call, with a built-in fallback address or identifier for each key.
 */
#include "services/WebAddresses.h"

#include "platform/core/Settings.h"

namespace game {

std::string PrivacyPolicyUrl() {
    return platform::Settings::GetString("urls.privacyPolicy", "https://limbrush.example.com/privacy");
}

std::string StorePageUrl() {
    // The query is appended with its own "?", so the configured address must not already carry
    // one.
    return platform::Settings::GetString("urls.storeDetails", "https://store.example.com/apps/details") +
           "?id=" + platform::Settings::GetString("app.id", "com.limbrush.game");
}

}  // namespace game
