#include "app/MetaGamePlayer.h"

#include "character/LevelContext.h"
#include "meta/GolfBall.h"
#include "platform/camera/Screen.h"

namespace game {

using platform::Vector2;

namespace {

constexpr int kGolfSwingAction = 7;     // the character's golf swing clip
constexpr float kSwingStep = 14.0f;     // pixels a frame of the swing's sideways scrub
constexpr float kSwingFrom = 0.25f, kSwingTo = 0.8f;  // share of the screen's width the scrub spans
constexpr int kRestFrames = 4;

Vector2 ScreenAt(float x, float y) {
    return Vector2(platform::Screen::width * x, platform::Screen::height * y);
}

template <class T>
const T* Live(T* c) {
    return c && c->enabled() && c->gameObject().activeInHierarchy() ? c : nullptr;
}

}  // namespace

std::optional<MetaGamePlayer::Step> MetaGamePlayer::Next(const Finger& finger) {
    if (rest_ > 0) {
        --rest_;
        return std::nullopt;
    }
    return SwingTheClub(finger);
}

// The swing is frozen at the top of the backswing until the finger scrubs it on.
std::optional<MetaGamePlayer::Step> MetaGamePlayer::SwingTheClub(const Finger& finger) {
    const GolfBall* ball = Live(GolfBall::Instance());
    const platform::Animator* animator = PlayerAnimator();
    if (!ball || !animator || animator->GetInteger("Action") != kGolfSwingAction) return std::nullopt;
    if (!ball->playerTriggers.empty()) {
        if (!finger.down) return std::nullopt;
        return Step{Step::Kind::Lift, finger.at};
    }
    if (!finger.down) return Step{Step::Kind::Press, ScreenAt(kSwingFrom, 0.5f)};
    if (finger.at.x >= platform::Screen::width * kSwingTo) {
        rest_ = kRestFrames;
        return Step{Step::Kind::Lift, finger.at};
    }
    return Step{Step::Kind::Move, finger.at + Vector2(kSwingStep, 0.0f)};
}

}  // namespace game
