#pragma once
// The A/B test of interstitial timing: the variant (0 or 1) comes from the
// game-analytics service's remote value, is kept in the progress store and copied to
// Data_Corvane::timeInterstitial.
#include "platform/core/RunLocal.h"
#include "platform/scene/MonoBehaviour.h"
#include "shell/StoreKey.h"

#include <optional>
#include <string>

namespace game {

class RemoteAbTestingController : public platform::MonoBehaviour {
public:
    static inline platform::RunLocal<platform::Ref<RemoteAbTestingController>> Instance;

    // The remote key of the test and the progress-store key of its variant.
    std::string GA_Key_Test_1 = "time";
    std::string GA_Player_Pref_Test_1 = "AB_TestingTimeAds";

    void Awake() override;
    void MyOnRemoteConfigsUpdateFunction();

private:
    // The store key the designer named for the variant.
    StoreKey<int> VariantKey() const;
    // The remote value of the test, or nothing when the values cannot be read.
    std::optional<std::string> RemoteValue() const;
};

}  // namespace game
