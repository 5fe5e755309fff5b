#pragma once
#include "platform/services/ServiceClock.h"
#include "platform/services/StoreReview.h"

#include <set>

namespace platform {

// The review flow played from settings: each step answers after "review.latency"
// seconds (default 0.2); "review.requestError" / "review.launchError" (texts, empty
// by default) make the request or the launch fail with that error. A ticket is good
// for one launch; an unknown or spent one fails the launch. Each step is recorded
// (run-log kind "review": "call", "error").
class StoreReviewSimulator : public StoreReview {
public:
    explicit StoreReviewSimulator(ServiceClock& clock) : clock_(clock) {}

    Task<ReviewTicket> RequestReviewFlow() override;
    Task<> LaunchReviewFlow(const ReviewTicket& ticket) override;

private:
    ServiceClock& clock_;
    Lifetime lifetime_;
    std::set<int> tickets_;
    int nextTicket_ = 1;
};

}  // namespace platform
