#pragma once
#include "platform/services/AdTypes.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

// The full-screen ad on screen, shared by every ad SDK (one at a time). The window
// draws it (dark cover, the SDK and format, the countdown, the close button, greyed
// while it is not enabled) and sends taps on the close button to Close() and on the
// ad to Click(). It counts down in real frame time (Update, from the services' frame
// hook). An ad closed before its countdown ran out is skipped: a rewarded ad then pays
// nothing. With auto-close on (the default, for headless runs) it closes by itself
// when the countdown ends.
class AdOverlay {
public:
    struct Ad {
        std::string sdk;
        AdFormat format = AdFormat::Interstitial;
        std::string unitId;
        double length = 5.0;      // seconds of countdown
        double closeDelay = 1.0;  // seconds until the close button works
        std::function<void(bool watchedToEnd)> onClose;
        std::function<void()> onClick;
    };

    // False (nothing changes) while another ad is showing.
    bool Open(Ad ad);
    void Update(double deltaSeconds);

    bool showing() const { return ad_.has_value(); }
    const std::string& sdk() const;
    AdFormat format() const;
    double countdown() const;        // seconds left, 0 once watched to the end
    bool closeEnabled() const;
    bool watchedToEnd() const { return showing() && countdown() <= 0.0; }

    // The close button. False (and nothing happens) while it is not enabled.
    bool Close();
    void Click();

    void SetAutoClose(bool on) { autoClose_ = on; }
    void Reset();

private:
    std::optional<Ad> ad_;
    double elapsed_ = 0.0;
    bool autoClose_ = true;
};

}  // namespace platform
