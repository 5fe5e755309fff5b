// The rate-us flow: one to three stars open the feedback form, four and five the store
// review (the store page when the store refuses); the chosen stars show and lock, "Rated"
// is written and the rating reported either way; typed feedback is kept on the device and
// the submit button waits for a character.
#include "GameServicesFixture.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "services/RateUs.h"
#include "services/WebAddresses.h"
#include "services/firebasecall.h"
#include "shell/StoreKeys.h"

using namespace game;

namespace {

class RateUsTest : public GameServicesFixture {
protected:
    // The panel with five star buttons, each holding its filled star, the feedback form,
    // and the flow on an object of its own; the analytics service is ready.
    RateUs& Panel() {
        platform::GameObject::Create("Analytics")->AddComponent<firebasecall>();
        Run(0.5f);
        panel_ = platform::GameObject::Create("RateUsPanel");
        auto* rate = platform::GameObject::Create("RateUsFlow")->AddComponent<RateUs>();
        rate->RateUsPanel = panel_;
        for (int i = 0; i < 5; ++i) {
            platform::GameObject* star = platform::GameObject::Create("Star", &panel_->transform());
            star->AddComponent<platform::Button>();
            platform::GameObject* filled = platform::GameObject::Create("Filled", &star->transform());
            filled->SetActive(false);
            rate->Stars.push_back(filled);
        }
        platform::GameObject* input = platform::GameObject::Create("Input", &panel_->transform());
        rate->inputField = input->AddComponent<platform::InputField>();
        rate->submitButton = platform::GameObject::Create("Submit", &panel_->transform())->AddComponent<platform::Button>();
        rate->submitButton->interactable = false;
        return *rate;
    }
    static int Records(const std::string& kind, const std::string& field, const std::string& value) {
        int n = 0;
        for (const auto& r : platform::Log::Records(kind))
            if (r.value(field, "") == value) ++n;
        return n;
    }

    platform::GameObject* panel_ = nullptr;
};

TEST_F(RateUsTest, StarsChooseTheReviewOrTheFeedbackFormAndAreRemembered) {
    for (int stars = 1; stars <= 5; ++stars) {
        FreshWorld();
        RateUs& rate = Panel();
        int offersHandedBack = 0;
        platform::EventToken token = RateUs::PanelHidden.Add([&] { ++offersHandedBack; });
        rate.Rate(stars);
        Run(1.5f);
        const bool review = stars >= 4;
        EXPECT_EQ(keys::Rated.Get(), 1) << stars;
        EXPECT_EQ(panel_->activeSelf(), !review) << stars << ": a good rating closes the panel";
        EXPECT_EQ(offersHandedBack, review ? 1 : 0) << stars;
        EXPECT_EQ(rate.inputField->isFocused(), !review) << stars << ": a low rating asks for feedback";
        EXPECT_EQ(Records("review", "call", "launch"), review ? 1 : 0) << stars;
        EXPECT_EQ(Records("openUrl", "url", StorePageUrl()), 0) << stars;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(rate.Stars[i]->activeSelf(), i < stars) << stars << " star " << i;
            EXPECT_FALSE(rate.Stars[i]->transform().parent()->gameObject().GetComponent<platform::Button>()->interactable);
        }
        const std::string name = "rate_" + std::to_string(stars);
        EXPECT_EQ(Records("analytics", "name", name), 1) << stars;
        EXPECT_EQ(Records("analytics", "event", name), 1) << stars << ": the game-analytics design event";
        RateUs::PanelHidden.Remove(token);
    }
}

TEST_F(RateUsTest, TheStorePageOpensWhenTheStoreRefusesTheReview) {
    for (const char* step : {"review.requestError", "review.launchError"}) {
        FreshWorld();
        platform::Settings::Set(step, std::string("store says no"));
        Panel().Rate(5);
        Run(2.0f);
        EXPECT_EQ(Records("openUrl", "url", StorePageUrl()), 1) << step;
    }
}

TEST_F(RateUsTest, FeedbackWaitsForTextAndStaysOnTheDevice) {
    RateUs& rate = Panel();
    rate.Rate(2);
    rate.ActivateSubmitButton("");
    EXPECT_FALSE(rate.submitButton->interactable);
    rate.ActivateSubmitButton("m");
    EXPECT_TRUE(rate.submitButton->interactable);
    rate.inputField->SetText("more levels please");
    rate.OnPressingSubmitButton();
    EXPECT_EQ(keys::RateUsFeedback.Get(), "more levels please");
    ASSERT_EQ(platform::Log::Records("feedback").size(), 1u);
    EXPECT_EQ(platform::Log::Records("feedback")[0]["stars"], 2);
    // Nothing leaves the device: no address opened, no analytics record carries the text.
    EXPECT_TRUE(platform::Log::Records("openUrl").empty());
    for (const auto& r : platform::Log::Records("analytics"))
        EXPECT_EQ(r.dump().find("more levels"), std::string::npos);
}

}  // namespace
