/*
 * Runs consent as a chain of callbacks: a successful update leads to a load, a load to the form,
 * and a form that ends without error to another load. The chain stops at the first error, when no
 * form is available after the update, when the status after a load is not Required, or when the
 * component is gone.
 */
#include "services/UmpManager.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/services/Services.h"

namespace game {
namespace {

using platform::AdError;
using Result = std::optional<AdError>;

platform::ConsentService& Consent() { return platform::Services::consent(); }

void LogError(const char* step, const AdError& error) {
    platform::Log::Error(std::string("Consent ") + step + " failed: " + error.message);
}

}  // namespace

void UmpManager::Start() {
    platform::ConsentRequest request;
    request.tagForUnderAgeOfConsent = false;
    request.debugGeography = platform::DebugGeography::EEA;
    request.testDeviceIds = {"", platform::Settings::GetString("ads.consent.testDeviceId",
                                                               "6E1A3B0C9F2D4E5A8B7C6D5E4F3A2B1C")};
    platform::Ref<UmpManager> self = this;
    // An empty optional means success; the callback holds a Ref so that it can test whether the
    // component still exists when the answer arrives.
    Consent().Update(request, [self](const Result& error) {
        if (error) {
            LogError("update", *error);
            return;
        }
        if (self && Consent().IsFormAvailable()) self->LoadForm();
    });
}

void UmpManager::LoadForm() {
    platform::Ref<UmpManager> self = this;
    Consent().LoadForm([self](const Result& error) {
        if (error) {
            LogError("form load", *error);
            return;
        }
        if (!self || Consent().status() != platform::ConsentStatus::Required) return;
        // Loading again after the form ends checks the status anew, so the form returns as long as
        // consent is still Required.
        Consent().ShowForm([self](const Result& shown) {
            if (shown)
                LogError("form", *shown);
            else if (self)
                self->LoadForm();
        });
    });
}

}  // namespace game
