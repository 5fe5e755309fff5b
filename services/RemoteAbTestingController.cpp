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

void RemoteAbTestingController::Awake() {
    platform::DontDestroyOnLoad(&gameObject());
    if (!Instance) Instance = this;
    if (!ProgressStore::HasKey(keys::ABTestingRecieved))
        MyOnRemoteConfigsUpdateFunction();
    else
        Data_Corvane::timeInterstitial = ProgressStore::GetInt(GA_Player_Pref_Test_1, keys::AbTestingTimeAdsDefault);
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
    ProgressStore::SetInt(GA_Player_Pref_Test_1, 1);
    auto value = RemoteValue();
    if (value == "0") ProgressStore::SetInt(GA_Player_Pref_Test_1, 0);
    if (value == "1") ProgressStore::SetInt(GA_Player_Pref_Test_1, 1);
    Data_Corvane::timeInterstitial = ProgressStore::GetInt(GA_Player_Pref_Test_1, keys::AbTestingTimeAdsDefault);
}

}  // namespace game
