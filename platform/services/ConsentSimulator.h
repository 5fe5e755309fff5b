#pragma once
#include "platform/services/ConsentService.h"
#include "platform/services/ServiceClock.h"

#include <nlohmann/json.hpp>

namespace platform {

// The consent flow played from settings, every step answered after
// "ads.consent.latency" seconds (default 0.2). After Update the status is
// "ads.consent.status" ("unknown", "notRequired", "required", "obtained"); without
// that setting it is required for a request whose debug geography is the EEA and not
// required otherwise. "ads.consent.formAvailable" (default true) tells whether a form
// exists; "ads.consent.updateError", "ads.consent.loadError", "ads.consent.showError"
// (texts) make that step fail; so do loading without an available form and showing
// without a loaded one. The player answers a shown form at once, so the status
// becomes obtained. Each step is recorded (run-log kind "consent").
class ConsentSimulator : public ConsentService {
public:
    static constexpr int kErrorCode = 1;

    explicit ConsentSimulator(ServiceClock& clock) : clock_(clock) {}

    void Update(const ConsentRequest& request, Done done) override;
    ConsentStatus status() const override { return status_; }
    bool IsFormAvailable() const override { return formAvailable_; }
    void LoadForm(Done done) override;
    void ShowForm(Done done) override;

private:
    // Answers after the latency: the error when there is one, else success (after `onSuccess`).
    void Answer(const char* call, std::string error, Done done, std::function<void()> onSuccess,
                nlohmann::json fields = nlohmann::json::object());

    ServiceClock& clock_;
    Lifetime lifetime_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formAvailable_ = false;
    bool formLoaded_ = false;
};

}  // namespace platform
