/*
 * Turns the three game-analytics enums into text with one switch each, returning string literals
 * that stay valid for the whole run and must not be freed.
 */
#include "platform/services/GameAnalytics.h"

namespace platform {

const char* ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    // Reached only by a value outside the enumerators, such as 3 cast to ProgressionStatus; having
    // no default label lets compilers warn when a new enumerator lacks a case.
    return "Undefined";
}

const char* ToString(AdAction action) {
    switch (action) {
        case AdAction::Clicked: return "Clicked";
        case AdAction::Show: return "Show";
        case AdAction::FailedShow: return "FailedShow";
        case AdAction::RewardReceived: return "RewardReceived";
        case AdAction::Request: return "Request";
        case AdAction::Loaded: return "Loaded";
    }
    return "Undefined";
}

const char* ToString(AdType type) {
    switch (type) {
        case AdType::Video: return "Video";
        case AdType::RewardedVideo: return "RewardedVideo";
        case AdType::Playable: return "Playable";
        case AdType::Interstitial: return "Interstitial";
        case AdType::OfferWall: return "OfferWall";
        case AdType::Banner: return "Banner";
    }
    // Banner is 5, so a cast 6 ends here and still yields text, not null.
    return "Undefined";
}

}  // namespace platform
