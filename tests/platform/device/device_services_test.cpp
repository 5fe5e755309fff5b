// The simulated device services: haptics, toast, hardware facts, network and ping,
// and opening web addresses.
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/device/BrowserUrlOpener.h"
#include "platform/device/Device.h"
#include "platform/device/LoggedUrlOpener.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Exercises the services reached through Device by changing Settings or Time, calling a service,
// and checking its return value or the log records it leaves. Settings, Time, Device and Log all
// hold process-wide state, so SetUp resets them and turns on log capture before each test. Time
// passes only when a test assigns Time::unscaledTime, so durations can be checked without waiting.
class DeviceServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Settings are cleared before Device is reset because the kind of URL opener depends on a
        // setting, and a fresh Device should start from the defaults.
        Settings::Reset();
        Time::Reset();
        Device::Reset();
        Log::SetCapture(true);
        Log::ClearRecords();
    }
    void TearDown() override {
        Settings::Reset();
        Device::Reset();
        Log::SetCapture(false);
        Log::ClearRecords();
    }
};

TEST_F(DeviceServicesTest, EveryHapticPatternIsRecordedInOrderUnderItsName) {
    const std::vector<std::pair<HapticPattern, std::string>> cases = {
        {HapticPattern::Selection, "selection"},       {HapticPattern::Success, "success"},
        {HapticPattern::Warning, "warning"},           {HapticPattern::Failure, "failure"},
        {HapticPattern::LightImpact, "lightImpact"},   {HapticPattern::MediumImpact, "mediumImpact"},
        {HapticPattern::HeavyImpact, "heavyImpact"},   {HapticPattern::Vibrate, "vibrate"},
        {HapticPattern::DeviceDefault, "default"},
    };
    for (const auto& [pattern, name] : cases) Device::haptics().Play(pattern);
    auto records = Log::Records("vibration");
    // The size must be asserted first, since the loop indexes records by the position of each
    // case.
    ASSERT_EQ(records.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(records[i]["pattern"], cases[i].second);
}

TEST_F(DeviceServicesTest, ToastStaysForItsDurationInRealTimeAndTheNewestWins) {
    Toast& toast = Device::toast();
    EXPECT_FALSE(toast.Current());
    toast.Show("Reward Recieved");
    Time::timeScale = 0.0f;  // a paused game still lets the toast go
    // The first toast lasts 2.0 seconds and is still up at 1.9. The second replaces it there and
    // runs for 3.5 seconds from its own start, so it shows at 5.3 and is gone at exactly 5.4.
    Time::unscaledTime = 1.9;
    EXPECT_EQ(toast.Current(), "Reward Recieved");
    toast.Show("Second", ToastLength::Long);
    Time::unscaledTime = 1.9 + 3.4;
    EXPECT_EQ(toast.Current(), "Second");
    Time::unscaledTime = 1.9 + 3.5;
    EXPECT_FALSE(toast.Current());
    auto records = Log::Records("toast");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["text"], "Reward Recieved");
    EXPECT_EQ(records[0]["seconds"], 2.0);
    EXPECT_EQ(records[1]["seconds"], 3.5);
}

TEST_F(DeviceServicesTest, MemoryAndModelComeFromSettingsWithDesktopDefaults) {
    EXPECT_EQ(Device::info().SystemMemoryMB(), 4096);
    EXPECT_EQ(Device::info().Model(), "desktop");
    // Device is not reset after these writes, so the info service has to read the settings at the
    // time of each call.
    Settings::Set("device.memoryMB", 2048);
    Settings::Set("device.model", "Honor X8");
    EXPECT_EQ(Device::info().SystemMemoryMB(), 2048);
    EXPECT_EQ(Device::info().Model(), "Honor X8");
}

TEST_F(DeviceServicesTest, ReachabilityFollowsTheSettingsLive) {
    struct Case {
        nlohmann::json online, connection;
        Reachability expected;
    };
    // A null entry means the setting is left unset, so the first row checks the defaults. The last
    // two rows show that being offline wins over either connection kind.
    const std::vector<Case> cases = {
        {nullptr, nullptr, Reachability::ViaLocalArea},
        {true, "carrier", Reachability::ViaCarrier},
        {true, "wifi", Reachability::ViaLocalArea},
        {false, "wifi", Reachability::NotReachable},
        {false, "carrier", Reachability::NotReachable},
    };
    for (const auto& c : cases) {
        // Clearing the settings keeps one row's values from leaking into the next, while Device
        // stays as it is so that live reading is tested.
        Settings::Reset();
        if (!c.online.is_null()) Settings::Set("device.online", c.online);
        if (!c.connection.is_null()) Settings::Set("device.connection", c.connection);
        EXPECT_EQ(Device::network().InternetReachability(), c.expected) << c.online << " " << c.connection;
    }
}

TEST_F(DeviceServicesTest, PingAnswersAfterItsRoundTripOnlineAndNeverOffline) {
    Settings::Set("device.pingMs", 40);
    Time::unscaledTime = 10.0;
    auto online = Device::network().StartPing("8.8.8.8");
    // Going offline after the first ping has started must not stop it: connectivity counts at the
    // moment of StartPing. The second ping starts offline and is still unanswered 990 seconds
    // later.
    Settings::Set("device.online", false);
    auto offline = Device::network().StartPing("8.8.8.8");

    // With a 40 ms round trip begun at 10.0, the answer is due at 10.040. One millisecond earlier
    // time() still gives -1, its value for no answer yet.
    Time::unscaledTime = 10.039;
    EXPECT_FALSE(online->IsDone());
    EXPECT_EQ(online->time(), -1);
    Time::unscaledTime = 10.040;
    EXPECT_TRUE(online->IsDone());
    EXPECT_EQ(online->time(), 40);
    EXPECT_EQ(online->host(), "8.8.8.8");

    Time::unscaledTime = 1000.0;
    EXPECT_FALSE(offline->IsDone());
    EXPECT_EQ(offline->time(), -1);
}

TEST_F(DeviceServicesTest, OpenUrlOnlyLogsUnlessTheBrowserIsAllowed) {
    Device::urls().Open("https://example.org/privacy");
    auto records = Log::Records("openUrl");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["url"], "https://example.org/privacy");
    EXPECT_EQ(records[0]["opened"], false);
    // The pointer form of dynamic_cast yields null for another type, so a non-null result proves
    // which opener is installed.
    EXPECT_NE(dynamic_cast<LoggedUrlOpener*>(&Device::urls()), nullptr);

    Settings::Set("device.allowOpenUrl", true);
    // The reset makes Device choose its opener again under the new setting. Nothing is opened
    // afterwards, so the test launches no browser.
    Device::Reset();
    EXPECT_NE(dynamic_cast<BrowserUrlOpener*>(&Device::urls()), nullptr);
}

TEST_F(DeviceServicesTest, TheBrowserIsGivenOnlyPlainWebAddresses) {
    // Only http and https addresses pass. Other schemes, text that a launched program could read
    // as an option, blanks, line breaks and the empty string are refused.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.org/app?id=com.game", true},
        {"http://example.org", true},
        {"file:///etc/passwd", false},
        {"--help", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--new-window", false},
        {"", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(BrowserUrlOpener::IsWebAddress(url), ok) << url;

    BrowserUrlOpener browser;
    // A refused address still leaves a log record, with opened set to false.
    browser.Open("file:///etc/passwd");  // refused before any program starts
    auto records = Log::Records("openUrl");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["opened"], false);
}

}  // namespace
