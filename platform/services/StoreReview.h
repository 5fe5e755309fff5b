#pragma once
#include "platform/services/Task.h"

namespace platform {

// The ticket that allows one launch of the review flow.
struct ReviewTicket {
    int id = 0;
};

// The store's in-app review flow: request a ticket, then launch the flow with it.
// A failed step faults its task with the error text.
class StoreReview {
public:
    virtual ~StoreReview() = default;
    virtual Task<ReviewTicket> RequestReviewFlow() = 0;
    virtual Task<> LaunchReviewFlow(const ReviewTicket& ticket) = 0;
};

}  // namespace platform
