/*
 * Settles the interstitial timing variant on waking: fetched while ABTestingRecieved is unset,
 * otherwise read back from the store, and in both cases copied to Data_Corvane::timeInterstitial.
 */
#include "services/RemoteAbTestingController.h"

#include "shell/StoreKeys.h"
#include "platform/core/Log.h"
#include "platform/device/ProgressStore.h"
#include "platform/scene/Objects.h"
#include "platform/services/Services.h"
#include "services/Data_Corvane.h"

#include <stdexcept>

namespace game {

using platform::ProgressStore;

// Built per call from the key name, which scene data can set, with the fallback of the standard
// key.
StoreKey<int> RemoteAbTestingController::VariantKey() const {
    return StoreKey<int>(GA_Player_Pref_Test_1, keys::AbTestingTimeAds.fallback());
}

void RemoteAbTestingController::Awake() {
    platform::DontDestroyOnLoad(&gameObject());
    if (!Instance) Instance = this;
    if (!keys::ABTestingRecieved.IsSet())
        MyOnRemoteConfigsUpdateFunction();
    else
        Data_Corvane::timeInterstitial = VariantKey().Get();
}

std::optional<std::string> RemoteAbTestingController::RemoteValue() const {
    try {
        return platform::Services::gameAnalytics().GetRemoteValue(GA_Key_Test_1, "0");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void RemoteAbTestingController::MyOnRemoteConfigsUpdateFunction() {
    if (auto value = RemoteValue()) platform::Log::Dev("ABResult = " + *value);
    // Variant 1 stands unless the service answers "0": an unreadable value, or one such as "2",
    // matches neither test below and leaves 1 stored.
    VariantKey().Set(1);
    auto value = RemoteValue();
    if (value == "0") VariantKey().Set(0);
    if (value == "1") VariantKey().Set(1);
    Data_Corvane::timeInterstitial = VariantKey().Get();
}

}  // namespace game
