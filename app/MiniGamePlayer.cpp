#include "app/MiniGamePlayer.h"

#include "character/ActionIKTrigger.h"
#include "minigames/ArrowShooting.h"
#include "minigames/BallonFillingLevel.h"
#include "minigames/CricketWorld.h"
#include "minigames/DragObject.h"
#include "minigames/PlayerFinder.h"
#include "minigames/WeddingHandling.h"
#include "minigames/MiniGameLevel.h"
#include "minigames/SecurityChecking.h"
#include "minigames/ThrowingPeople.h"
#include "minigames/WitchIt.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"

#include <cmath>

namespace game {

using platform::Vector2;
using Step = MiniGamePlayer::Step;

namespace {

constexpr float kStirStep = 60.0f;  // pixels a frame of a stirring swipe
constexpr float kScanStep = 24.0f;  // pixels a frame of the glass's zigzag
constexpr float kBodyStep = 12.0f;  // pixels a frame of a carried body
constexpr float kSteerStep = 10.0f; // pixels a frame of steering the balloon
constexpr int kAimFrames = 40;      // frames of aiming before the shot
constexpr int kRestFrames = 4;      // frames between lifting and touching again
constexpr int kStuckFrames = 20;    // a carried body that stands still this long is gripped again

Vector2 ScreenAt(float x, float y) {
    return Vector2(platform::Screen::width * x, platform::Screen::height * y);
}

// The mini-game controller of the level in play (it sits beside the level's `LevelManager`).
template <class T>
const T* Live() {
    const T* c = minigame::OnLevel<T>();
    return c && c->enabled() && c->gameObject().activeInHierarchy() ? c : nullptr;
}

bool OnScreen(const platform::Camera& camera, const platform::Vector3& world, Vector2& at) {
    const platform::Vector3 p = camera.WorldToScreenPoint(world);
    at = Vector2(p.x, p.y);
    return p.z > 0 && p.x >= 0 && p.y >= 0 && p.x <= platform::Screen::width && p.y <= platform::Screen::height;
}

}  // namespace

std::optional<Step> MiniGamePlayer::Next(const Finger& finger) {
    if (rest_ > 0) {
        --rest_;
        return std::nullopt;
    }
    if (auto step = Stir(finger)) return step;
    if (auto step = Scan(finger)) return step;
    if (auto step = PumpBalloon(finger)) return step;
    if (auto step = SteerBalloon(finger)) return step;
    if (auto step = WalkTheAisle(finger)) return step;
    if (auto step = AimTheArrow(finger)) return step;
    if (auto step = SwingTheBat(finger)) return step;
    return DeliverBody(finger);
}

std::optional<Step> MiniGamePlayer::Stroke(const Finger& finger, Vector2 from, Vector2 to, float step) {
    if (!finger.down) return Step{Step::Kind::Press, strokeSign_ > 0 ? from : to};
    const Vector2 end = strokeSign_ > 0 ? to : from;
    const Vector2 left = end - finger.at;
    if (left.magnitude() <= step) {
        strokeSign_ = -strokeSign_;
        return Step{Step::Kind::Move, end};
    }
    return Step{Step::Kind::Move, finger.at + left * (step / left.magnitude())};
}

std::optional<Step> MiniGamePlayer::Stir(const Finger& finger) {
    const WitchIt* witch = Live<WitchIt>();
    if (!witch || !witch->shouldRotate) return std::nullopt;
    // Left to right, then a fresh touch on the left: every swipe stirs the same way.
    if (finger.down && finger.at.x >= ScreenAt(0.85f, 0).x) {
        rest_ = kRestFrames;
        return Step{Step::Kind::Lift, finger.at};
    }
    if (!finger.down) return Step{Step::Kind::Press, ScreenAt(0.15f, 0.35f)};
    return Step{Step::Kind::Move, finger.at + Vector2(kStirStep, 0)};
}

std::optional<Step> MiniGamePlayer::Scan(const Finger& finger) {
    const SecurityChecking* scan = Live<SecurityChecking>();
    if (!scan || !scan->scanIt) return std::nullopt;
    return Stroke(finger, ScreenAt(0.5f, 0.35f), ScreenAt(0.5f, 0.65f), kScanStep);
}

std::optional<Step> MiniGamePlayer::DeliverBody(const Finger& finger) {
    const ThrowingPeople* level = Live<ThrowingPeople>();
    platform::Camera* camera = platform::Camera::main();
    if (!level || !camera || !level->endingPoint || level->totalBodies <= 0) return std::nullopt;
    const DragObject* body = nullptr;
    for (const auto& candidate : level->deadBodies) {
        const DragObject* drag = candidate ? candidate->GetComponent<DragObject>() : nullptr;
        if (drag && !drag->once) {
            body = drag;
            break;
        }
    }
    Vector2 bodyAt, zoneAt;
    if (!body || !OnScreen(*camera, body->transform().position(), bodyAt) ||
        !OnScreen(*camera, level->endingPoint->position(), zoneAt))
        return finger.down ? std::optional<Step>(Step{Step::Kind::Lift, finger.at}) : std::nullopt;
    if (!finger.down) {
        stuck_ = 0;
        lastBody_ = bodyAt;
        return Step{Step::Kind::Press, bodyAt};
    }
    stuck_ = (bodyAt - lastBody_).magnitude() < 0.5f ? stuck_ + 1 : 0;
    lastBody_ = bodyAt;
    if (stuck_ > kStuckFrames || !body->isDragging) {
        rest_ = kRestFrames;
        return Step{Step::Kind::Lift, finger.at};
    }
    const Vector2 left = zoneAt - finger.at;
    const float length = left.magnitude();
    return Step{Step::Kind::Move, length <= kBodyStep ? zoneAt : finger.at + left * (kBodyStep / length)};
}

}  // namespace game

namespace game {

std::optional<Step> MiniGamePlayer::PumpBalloon(const Finger& finger) {
    const BallonFillingLevel* balloon = Live<BallonFillingLevel>();
    if (!balloon || !balloon->shit || balloon->balloonReady) return std::nullopt;
    return Stroke(finger, ScreenAt(0.5f, 0.3f), ScreenAt(0.5f, 0.6f), kScanStep);
}

// The finger moves the balloon toward the finish line: a drag to the right moves it to
// smaller x, a drag up lifts it; at the screen's edge the finger grips again in the middle.
std::optional<Step> MiniGamePlayer::SteerBalloon(const Finger& finger) {
    const BallonFillingLevel* balloon = Live<BallonFillingLevel>();
    const IKControll* game = minigame::Controller();
    const LevelManager* level = game ? game->levelManager.get() : nullptr;
    if (!balloon || !balloon->startBallonHandling || !balloon->balloon || !level || !level->FinishLine)
        return std::nullopt;
    const auto* finish = level->FinishLine->GetComponent<ActionIKTrigger>();
    if (finish && !finish->enabled()) return std::nullopt;
    if (!finger.down) return Step{Step::Kind::Press, ScreenAt(0.5f, 0.5f)};
    const platform::Vector3 from = balloon->balloon->transform().position();
    const platform::Vector3 to = level->FinishLine->transform().position();
    const Vector2 move(from.x > to.x ? kSteerStep : -kSteerStep, from.y < to.y ? kSteerStep : -kSteerStep);
    const Vector2 next = finger.at + move;
    if (next.x < 0 || next.y < 0 || next.x > platform::Screen::width || next.y > platform::Screen::height) {
        rest_ = kRestFrames;
        return Step{Step::Kind::Lift, finger.at};
    }
    return Step{Step::Kind::Move, next};
}

}  // namespace game

namespace game {

// Dragging right moves the couple to smaller x: the finger heads for the next coin ahead.
std::optional<Step> MiniGamePlayer::WalkTheAisle(const Finger& finger) {
    const WeddingHandling* wedding = Live<WeddingHandling>();
    if (!wedding || !wedding->keepWalking || !wedding->player) return std::nullopt;
    const platform::Vector3 at = wedding->player->position();
    const PlayerFinder* next = nullptr;
    for (const PlayerFinder* coin : wedding->gameObject().GetComponentsInChildren<PlayerFinder>())
        if (coin->imMoney && coin->transform().position().z > at.z &&
            (!next || coin->transform().position().z < next->transform().position().z))
            next = coin;
    const float off = next ? next->transform().position().x - at.x : 0.0f;
    if (std::fabs(off) < 0.05f) return finger.down ? std::optional<Step>(Step{Step::Kind::Lift, finger.at}) : std::nullopt;
    if (!finger.down) return Step{Step::Kind::Press, ScreenAt(0.5f, 0.3f)};
    const Vector2 nextAt = finger.at + Vector2(off > 0 ? -kSteerStep : kSteerStep, 0);
    if (nextAt.x < 0 || nextAt.x > platform::Screen::width) {
        rest_ = kRestFrames;
        return Step{Step::Kind::Lift, finger.at};
    }
    return Step{Step::Kind::Move, nextAt};
}

}  // namespace game

namespace game {

// Aiming is open while the level's first task (taking the arrow) is in force; the shot
// is the next task's limb drag, which the limb player makes.
std::optional<Step> MiniGamePlayer::AimTheArrow(const Finger& finger) {
    const ArrowShooting* archery = Live<ArrowShooting>();
    const IKControll* game = minigame::Controller();
    if (!archery || !archery->showCrosshair || !game || !game->levelManager || game->levelManager->taskIndex != 0) {
        aimed_ = 0;
        return std::nullopt;
    }
    if (aimed_ >= kAimFrames) return finger.down ? std::optional<Step>(Step{Step::Kind::Lift, finger.at}) : std::nullopt;
    ++aimed_;
    return Stroke(finger, ScreenAt(0.45f, 0.45f), ScreenAt(0.55f, 0.5f), kSteerStep);
}

}  // namespace game

namespace game {

// A drag to the right moves the bat hands to smaller x, a drag up to smaller z: the finger
// heads the bat for the ball.
std::optional<Step> MiniGamePlayer::SwingTheBat(const Finger& finger) {
    const CricketWorld* cricket = Live<CricketWorld>();
    if (!cricket || !cricket->controllPlayer || !cricket->rightTarget || !cricket->ball) return std::nullopt;
    if (!finger.down) return Step{Step::Kind::Press, ScreenAt(0.5f, 0.4f)};
    const platform::Vector3 off = cricket->ball->transform().position() - cricket->rightTarget->position();
    const auto toward = [](float gap) { return std::fabs(gap) < 0.02f ? 0.0f : gap > 0 ? -kSteerStep : kSteerStep; };
    const Vector2 next = finger.at + Vector2(toward(off.x), toward(off.z));
    if (next.x < 0 || next.y < 0 || next.x > platform::Screen::width || next.y > platform::Screen::height) {
        rest_ = kRestFrames;
        return Step{Step::Kind::Lift, finger.at};
    }
    return Step{Step::Kind::Move, next};
}

}  // namespace game
