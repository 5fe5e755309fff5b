// The vibration service plays each named pattern, and nothing while vibration is off
// (stored switch at creation, then the live flag) or while the service is disabled.
#include "../services/GameServicesFixture.h"

#include "shell/VibrationsManager.h"
#include "shell/StoreKeys.h"

using namespace game;

namespace {

// Fires the vibration triggers and reads from the log which patterns were played, in order. The
// stored switch is read when the service is created, so a test sets it first; after that the
// static flag and the enabled state decide.
class VibrationsManagerTest : public GameServicesFixture {
protected:
    static std::vector<std::string> Patterns() {
        std::vector<std::string> out;
        for (const auto& r : platform::Log::Records("vibration")) out.push_back(r["pattern"]);
        return out;
    }
    // The order of these calls is the order of the expected list in the first test.
    static void TriggerAll(VibrationsManager& v) {
        v.TriggerDefault();
        v.TriggerVibrate();
        v.TriggerSelection();
        v.TriggerSuccess();
        v.TriggerWarning();
        v.TriggerFailure();
        v.TriggerLightImpact();
        v.TriggerMediumImpact();
        v.TriggerHeavyImpact();
    }
};

TEST_F(VibrationsManagerTest, EachTriggerPlaysItsPattern) {
    auto* vibration = platform::GameObject::Create("Vibration")->AddComponent<VibrationsManager>();
    EXPECT_EQ(VibrationsManager::instance.get(), vibration);
    TriggerAll(*vibration);
    EXPECT_EQ(Patterns(), (std::vector<std::string>{"default", "vibrate", "selection", "success", "warning",
                                                     "failure", "lightImpact", "mediumImpact", "heavyImpact"}));
}

TEST_F(VibrationsManagerTest, NothingPlaysWhileVibrationIsOffOrTheServiceIsDisabled) {
    keys::VibrationState.Set(0);
    auto* vibration = platform::GameObject::Create("Vibration")->AddComponent<VibrationsManager>();
    EXPECT_FALSE(VibrationsManager::useVibrations);
    TriggerAll(*vibration);
    EXPECT_TRUE(Patterns().empty());

    // The store still holds 0, so the later success shows that the live flag counts after
    // creation. Here it also leaves the disabled service as the only reason for silence.
    VibrationsManager::useVibrations = true;
    vibration->SetEnabled(false);
    vibration->TriggerSuccess();
    EXPECT_TRUE(Patterns().empty());
    vibration->SetEnabled(true);
    vibration->TriggerSuccess();
    // Exactly one entry: a trigger blocked earlier is dropped, not played later.
    EXPECT_EQ(Patterns(), std::vector<std::string>{"success"});
}

}  // namespace
