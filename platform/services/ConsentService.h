#pragma once
#include "platform/services/AdTypes.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Whether the player must be asked for privacy consent (2 = required).
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentRequest {
    bool tagForUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceIds;
};

// The first ad SDK's consent service: update the consent information, then load
// and show the consent form when one is available. Each callback gets the error,
// or nothing on success, on the main thread.
class ConsentService {
public:
    using Done = std::function<void(const std::optional<AdError>& error)>;

    virtual ~ConsentService() = default;
    virtual void Update(const ConsentRequest& request, Done done) = 0;
    virtual ConsentStatus status() const = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(Done done) = 0;
    // Shows the loaded form; a form is shown once, then loaded again.
    virtual void ShowForm(Done done) = 0;
};

}  // namespace platform
