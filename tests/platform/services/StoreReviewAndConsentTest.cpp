// The store review flow and the consent form flow, with their errors from settings.
#include "ServicesFixture.h"

using namespace platform;

namespace {

// Walks through the store review and consent form flows, with failures injected from the settings.
// A review takes two tasks, a request that yields a ticket and a launch that spends it. Consent is
// a chain of callbacks, where update, load and show each start the next step if no error came
// back. Frames have to be played after a step for its answer to arrive.
class ReviewAndConsentTest : public ServicesFixture {};

TEST_F(ReviewAndConsentTest, ReviewTicketThenLaunchWithErrorsFromSettings) {
    struct Case {
        std::string requestError, launchError;
        bool ticket, launched;
    };
    const std::vector<Case> cases = {
        {"", "", true, true},
        {"unavailable", "", false, false},
        {"", "launch refused", true, false},
    };
    for (const auto& c : cases) {
        SetUp();
        Settings::Set("review.requestError", c.requestError);
        Settings::Set("review.launchError", c.launchError);
        StoreReview& review = Services::storeReview();
        Task<ReviewTicket> request = review.RequestReviewFlow();
        Frames(20);
        // Ends the test if the request is still pending, before its result is read below.
        ASSERT_TRUE(request.IsDone());
        EXPECT_EQ(request.IsCompleted(), c.ticket);
        EXPECT_EQ(request.Error(), c.requestError);
        // A failed request has no ticket to launch with, so the launch half of the row is skipped.
        if (!c.ticket) continue;
        Task<> launch = review.LaunchReviewFlow(request.Result());
        Frames(20);
        EXPECT_EQ(launch.IsCompleted(), c.launched);
        EXPECT_EQ(launch.Error(), c.launchError);
    }
}

TEST_F(ReviewAndConsentTest, AReviewTicketIsGoodForOneLaunch) {
    StoreReview& review = Services::storeReview();
    Task<ReviewTicket> request = review.RequestReviewFlow();
    Frames(20);
    Task<> first = review.LaunchReviewFlow(request.Result());
    // Issued before any frame has played, so the ticket counts as spent from the first launch
    // call, not from its completion.
    Task<> second = review.LaunchReviewFlow(request.Result());
    Frames(20);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsFaulted());
}

// The game's consent steps: update; form available -> load; required -> show; after
// a show, load again (and stop, the status being obtained now).
TEST_F(ReviewAndConsentTest, AnEeaPlayerIsAskedOnceAndThenConsentIsObtained) {
    ConsentService& consent = Services::consent();
    std::vector<std::string> steps;
    // A std::function captured by reference, so that the lambda can call itself after a show. The
    // recursion ends because the status is no longer Required once the form was shown. It has to
    // stay alive until the frames below have played.
    std::function<void()> load = [&] {
        consent.LoadForm([&](const std::optional<AdError>& error) {
            steps.push_back(error ? "load error" : "loaded");
            if (!error && consent.status() == ConsentStatus::Required)
                consent.ShowForm([&](const std::optional<AdError>& e) {
                    steps.push_back(e ? "show error" : "shown");
                    if (!e) load();
                });
        });
    };
    // No status is set in the settings; with this request the player still ends up as Required,
    // which is what leads to the one show.
    ConsentRequest request{false, DebugGeography::EEA, {"", "0123456789ABCDEF0123456789ABCDEF"}};
    consent.Update(request, [&](const std::optional<AdError>& error) {
        steps.push_back(error ? "update error" : "updated");
        if (!error && consent.IsFormAvailable()) load();
    });
    Frames(60);
    EXPECT_EQ(steps, (std::vector<std::string>{"updated", "loaded", "shown", "loaded"}));
    EXPECT_EQ(consent.status(), ConsentStatus::Obtained);
    EXPECT_EQ(Log::Records("consent")[0]["testDevices"][1], "0123456789ABCDEF0123456789ABCDEF");
}

TEST_F(ReviewAndConsentTest, ConsentStepsFailAsTheSettingsSay) {
    struct Case {
        std::string setting;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"ads.consent.updateError", "update error"},
        {"ads.consent.loadError", "load error"},
        {"ads.consent.formAvailable", "no form"},
    };
    for (const auto& c : cases) {
        SetUp();
        Settings::Set("ads.consent.status", "required");
        // The two error settings take a message text, while formAvailable is a switch and needs a
        // boolean.
        Settings::Set(c.setting, c.setting == "ads.consent.formAvailable" ? nlohmann::json(false) : "boom");
        ConsentService& consent = Services::consent();
        std::string result;
        consent.Update({}, [&](const std::optional<AdError>& error) {
            // Returning at the first failure keeps result at the step that failed, as the later
            // steps are not started.
            if (error) {
                result = "update error";
                return;
            }
            if (!consent.IsFormAvailable()) {
                result = "no form";
                return;
            }
            consent.LoadForm([&](const std::optional<AdError>& e) { result = e ? "load error" : "loaded"; });
        });
        Frames(60);
        EXPECT_EQ(result, c.expected) << c.setting;
    }
    SetUp();
    // On fresh services no form has been loaded, so the show has to answer with an error.
    Services::consent().ShowForm([](const std::optional<AdError>& e) { EXPECT_TRUE(e); });  // nothing loaded
    Frames(60);
}

}  // namespace
