#pragma once
// The remote ad set-up of a run: sets the in-code defaults on the remote-configuration
// service, fetches fresh values (always asking the server), activates them and copies
// them into the ads facade's switches; only then are the ad SDKs started. A failed,
// throttled or pending fetch leaves the switches unset and the SDKs off for the run.
#include "platform/scene/MonoBehaviour.h"
#include "platform/services/RemoteConfig.h"

namespace game {

class FirebaseRemoteConfiguration : public platform::MonoBehaviour {
public:
    // The remote keys with their in-code defaults.
    static platform::ConfigDefaults Defaults();

    void StartRemoteConfig();
    platform::Task<> FetchDataAsync();
    void FetchComplete(const platform::Task<>& task);
    void GetRemoteData();
};

}  // namespace game
