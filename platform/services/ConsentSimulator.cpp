/*
 * Plays the consent steps (update, load form, show form) as delayed answers. Each step picks its
 * error text when it is called and gives Answer an action for success; after the latency, Answer
 * runs that action if the text is empty, records the step and posts the caller's callback to the
 * main thread. The steps share the status and two form flags, which change only in those success
 * actions, so a caller must wait for one step's callback before starting the next.
 */
#include "platform/services/ConsentSimulator.h"

#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/Settings.h"

namespace platform {
namespace {

ConsentStatus StatusAfterUpdate(const ConsentRequest& request) {
    std::string status = Settings::GetString("ads.consent.status", "");
    if (status == "unknown") return ConsentStatus::Unknown;
    if (status == "notRequired") return ConsentStatus::NotRequired;
    if (status == "required") return ConsentStatus::Required;
    if (status == "obtained") return ConsentStatus::Obtained;
    // Reached when the setting is absent or holds any text other than the four above, a misspelt
    // one included.
    return request.debugGeography == DebugGeography::EEA ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

const char* GeographyName(DebugGeography geography) {
    switch (geography) {
        case DebugGeography::Disabled: return "disabled";
        case DebugGeography::EEA: return "EEA";
        case DebugGeography::NotEEA: return "notEEA";
    }
    return "disabled";
}

}  // namespace

void ConsentSimulator::Answer(const char* call, std::string error, Done done, std::function<void()> onSuccess,
                              nlohmann::json fields) {
    // Mutable because a run moves fields and done out of the closure, so an answer is good for one
    // run. The call name is kept as a bare pointer and must outlive the latency, as string
    // literals do.
    auto answer = [this, call, error, done = std::move(done), onSuccess = std::move(onSuccess),
                   fields = std::move(fields)]() mutable {
        // Runs before the status is read below, so the record shows the state after the step: a
        // successful showForm is recorded with status 3.
        if (error.empty()) onSuccess();
        fields["call"] = call;
        fields["error"] = error;
        fields["status"] = int(status_);
        Log::Record("consent", std::move(fields));
        std::optional<AdError> result;
        if (!error.empty()) result = AdError{kErrorCode, error};
        MainThread::Post([done = std::move(done), result] { done(result); });
    };
    clock_.After(Settings::Get<double>("ads.consent.latency", 0.2), lifetime_.Guard(std::move(answer)));
}

void ConsentSimulator::Update(const ConsentRequest& request, Done done) {
    nlohmann::json fields = {{"underAgeOfConsent", request.tagForUnderAgeOfConsent},
                             {"debugGeography", GeographyName(request.debugGeography)},
                             {"testDevices", request.testDeviceIds}};
    // The error and the status are fixed at the time of the call, while the form's availability is
    // read from the settings when the answer arrives.
    Answer("update", Settings::GetString("ads.consent.updateError", ""), std::move(done),
           [this, status = StatusAfterUpdate(request)] {
               status_ = status;
               formAvailable_ = Settings::Get<bool>("ads.consent.formAvailable", true);
           },
           std::move(fields));
}

void ConsentSimulator::LoadForm(Done done) {
    // The flag is tested now, not after the latency: a load started before the first update has
    // been answered fails, even if that update then succeeds.
    std::string error = formAvailable_ ? Settings::GetString("ads.consent.loadError", "") : "no consent form available";
    Answer("loadForm", error, std::move(done), [this] { formLoaded_ = true; });
}

void ConsentSimulator::ShowForm(Done done) {
    std::string error = formLoaded_ ? Settings::GetString("ads.consent.showError", "") : "no consent form loaded";
    Answer("showForm", error, std::move(done), [this] {
        formLoaded_ = false;
        status_ = ConsentStatus::Obtained;
    });
}

}  // namespace platform
