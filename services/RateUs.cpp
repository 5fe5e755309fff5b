/*
 * Takes the player's star choice once and leads it down one of two paths. Rate locks the stars
 * and, from kStoreReviewFrom up, requests a review ticket, hides the panel and launches the review
 * a second later; a lower choice moves the panel animation to the feedback form, whose text is
 * stored and logged. InitReview and LaunchReview share _playReviewInfo, which holds a ticket
 * between its arrival and its use.
 */
#include "services/RateUs.h"

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "services/WebAddresses.h"
#include "services/firebasecall.h"
#include "shell/Shown.h"
#include "shell/StoreKeys.h"

namespace game {

void RateUs::Rate(int Index) {
    if (StarsAnimator) StarsAnimator->SetEnabled(false);
    Show(Pointer, false);
    ShowStars(Index);
    rating_ = Index;
    if (Index >= kStoreReviewFrom) {
        ShowPlayStoreRateUs();
        keys::Rated.Set(1);
        HidePanel();
    } else {
        AskForFeedBack();
        keys::Rated.Set(1);
    }
    ReportRating(Index);
}

// A star is lit while its index is below count: Rate(3) lights indexes 0, 1 and 2 and turns 3 and
// 4 off. An empty slot is skipped but still uses up an index.
void RateUs::ShowStars(int count) {
    for (size_t i = 0; i < Stars.size(); ++i) {
        if (!Stars[i]) continue;
        Stars[i]->SetActive(int(i) < count);
        // The rating is given once.
        if (auto* button = Stars[i]->GetComponentInParent<platform::Button>()) button->interactable = false;
    }
}

void RateUs::ReportRating(int stars) const {
    if (!firebasecall::Instance) return;
    const std::string name = "rate_" + std::to_string(stars);
    firebasecall::Instance->Event(name);
    platform::Services::gameAnalytics().DesignEvent(name);
}

void RateUs::SetPhase(int phase) {
    if (animator) animator->SetInteger("phase", phase);
}

void RateUs::AskForFeedBack() {
    SetPhase(1);
    if (inputField) inputField->ActivateInputField();
}

void RateUs::ActivateSubmitButton(std::string str) {
    if (submitButton) submitButton->interactable = !str.empty();
}

void RateUs::OnPressingSubmitButton() {
    // The thanks phase is set first, so it shows even when no input field is linked and nothing
    // can be stored.
    SetPhase(2);
    if (!inputField) return;
    const std::string& text = inputField->text();
    keys::RateUsFeedback.Set(text);
    platform::Log::Record("feedback", {{"stars", rating_}, {"text", text}});
}

void RateUs::HidePanel() {
    Show(RateUsPanel, false);
    PanelHidden.Invoke();
}

void RateUs::ShowPlayStoreRateUs() {
    // The request gets a second's head start. If it has brought no ticket by then, LaunchReview
    // asks again with force, and a refusal of that request opens the store page.
    StartCoroutine(InitReview(false));
    Invoke("WaitForRatePanel", 1.0f);
}

void RateUs::WaitForRatePanel() { StartCoroutine(LaunchReview()); }

void RateUs::RateAndReview() { StartCoroutine(LaunchReview()); }

platform::Sequence RateUs::InitReview(bool force) {
    platform::Task<platform::ReviewTicket> request = platform::Services::storeReview().RequestReviewFlow();
    co_await request;
    if (request.IsCompleted())
        _playReviewInfo = request.Result();
    else if (force)
        DirectlyOpen();
}

platform::Sequence RateUs::LaunchReview() {
    if (!_playReviewInfo) {
        co_await InitReview(true);
        // The store refused a ticket: its page is open already.
        if (!_playReviewInfo) co_return;
    }
    platform::Task<> launch = platform::Services::storeReview().LaunchReviewFlow(*_playReviewInfo);
    co_await launch;
    // A ticket serves one launch; the next call has to request a new one.
    _playReviewInfo.reset();
    if (!launch.IsCompleted()) DirectlyOpen();
}

void RateUs::DirectlyOpen() { platform::Device::urls().Open(StorePageUrl()); }

}  // namespace game
