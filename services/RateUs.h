#pragma once
// The rate-us flow. The player picks one to five stars (the filled star images show up
// to the choice and the stars lock); four or five go to the store's in-app review
// flow, which falls back to the store page when the store refuses; one to three open
// the in-game feedback form (panel animation integer "phase": 0 stars, 1 form,
// 2 thanks). Either way "Rated" = 1, so the panel is not offered again, and the rating
// is reported ("rate_" + stars). The typed feedback stays on the device: it is kept
// in the progress store ("RateUsFeedback") and the run log (kind "feedback") and sent
// nowhere. The component lives on an object that stays shown while the panel hides
// (the review flow runs after the panel is gone); HidePanel raises PanelHidden so the
// level controller can bring up the offer the panel held back.
#include "platform/core/RunLocal.h"
#include "platform/scene/Event.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/services/StoreReview.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {
class Animator;
class Button;
class InputField;
}  // namespace platform

namespace game {

class RateUs : public platform::MonoBehaviour {
public:
    static constexpr int kStoreReviewFrom = 4;  // stars from which the store review opens

    platform::Ref<platform::Animator> StarsAnimator;
    platform::Ref<platform::GameObject> RateUsPanel;
    platform::Ref<platform::GameObject> Pointer;
    std::vector<platform::Ref<platform::GameObject>> Stars;
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::Button> submitButton;
    platform::Ref<platform::InputField> inputField;

    static inline platform::RunLocal<platform::Event<>> PanelHidden;

    void Rate(int Index);
    void AskForFeedBack();
    void OnPressingSubmitButton();
    void ActivateSubmitButton(std::string str);
    void HidePanel();
    void ShowPlayStoreRateUs();
    void RateAndReview();
    platform::Sequence InitReview(bool force);
    platform::Sequence LaunchReview();
    void DirectlyOpen();
    void WaitForRatePanel();

private:
    void ShowStars(int count);
    void ReportRating(int stars) const;
    void SetPhase(int phase);

    // The store's review service is reached through platform::Services at each step
    // (never kept: tests and back-ends may replace it).
    std::optional<platform::ReviewTicket> _playReviewInfo;
    int rating_ = 0;
};

}  // namespace game
