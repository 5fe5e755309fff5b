/*
 * Issues numbered review tickets and checks them when a launch is asked for. Both steps read their
 * error setting at the call and answer later through the clock. The set of open tickets links
 * them: a request adds an id, a launch takes it out.
 */
#include "platform/services/StoreReviewSimulator.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace platform {
namespace {

double Latency() { return Settings::Get<double>("review.latency", 0.2); }

void Record(const char* call, const std::string& error) {
    Log::Record("review", {{"call", call}, {"error", error}});
}

}  // namespace

Task<ReviewTicket> StoreReviewSimulator::RequestReviewFlow() {
    Task<ReviewTicket> task;
    std::string error = Settings::GetString("review.requestError", "");
    clock_.After(Latency(), lifetime_.Guard([this, task, error] {
        Record("request", error);
        if (!error.empty()) {
            task.Fail(error);
            return;
        }
        ReviewTicket ticket{nextTicket_++};
        tickets_.insert(ticket.id);
        task.Complete(ticket);
    }));
    return task;
}

Task<> StoreReviewSimulator::LaunchReviewFlow(const ReviewTicket& ticket) {
    Task<> task;
    std::string error = Settings::GetString("review.launchError", "");
    // The ticket is spent at the call, not at the answer, so a second launch fails even while the
    // first is waiting. A configured error skips the erase and leaves the ticket usable.
    if (error.empty() && !tickets_.erase(ticket.id)) error = "invalid review ticket";
    clock_.After(Latency(), [task, error] {
        Record("launch", error);
        if (error.empty())
            task.Complete();
        else
            task.Fail(error);
    });
    return task;
}

}  // namespace platform
