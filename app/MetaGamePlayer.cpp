#include "app/MetaGamePlayer.h"

#include "character/LevelContext.h"
#include "meta/BowlingBall.h"
#include "meta/GolfBall.h"
#include "meta/MetaLevelHolder.h"
#include "meta/WaterCannon.h"
#include "meta/WaterParticle.h"
#include "platform/camera/Camera.h"
#include "platform/scene/GameObject.h"
#include "meta/UIManager.h"
#include "platform/camera/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace game {

using platform::Vector2;

namespace {

constexpr int kGolfSwingAction = 7;     // the character's golf swing clip
constexpr float kSwingStep = 14.0f;     // pixels a frame of the swing's sideways scrub
constexpr float kSwingFrom = 0.25f, kSwingTo = 0.8f;  // share of the screen's width the scrub spans
constexpr int kRestFrames = 4;
constexpr float kOnThePins = 0.1f;      // degrees of the arrow's yaw off the lane's centre line
constexpr float kAimGain = 0.2f;        // finger pixels a frame per pixel the jet is off its fire
constexpr float kAimStep = 14.0f;       // the most the finger moves in a frame while aiming
constexpr float kHoldFrom = 0.5f, kHoldAt = 0.45f;  // where the finger holds the jet (share of the screen)

Vector2 Centre(const platform::GameObject& element) {
    const platform::RectTransform* rect = platform::RectTransform::Find(element);
    if (!rect) return Vector2();
    const auto corners = rect->GetWorldCorners();
    return Vector2((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
}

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
    if (auto step = SwingTheClub(finger)) return step;
    if (auto step = Bowl(finger)) return step;
    return Spray(finger);
}

// The nearest fire still burning on the camera's side of the building (the level's fires,
// gathered once per level so that steering allocates nothing).
const platform::GameObject* MetaGamePlayer::FireInView(const platform::Camera& camera, WaterParticle& water) {
    const MetaLevelHolder* holder = MetaLevelHolder::Instance();
    const platform::Transform* centre = holder ? holder->fireBrigadeHolder.centerPoint.get() : nullptr;
    if (!centre) return nullptr;
    if (firesOf_.get() != &water) {
        firesOf_ = &water;
        fires_.clear();
        for (platform::GameObject* fire : platform::GameObject::FindGameObjectsWithTag("Fire")) fires_.emplace_back(fire);
    }
    const platform::Vector3 eye = camera.transform().position() - centre->position();
    const platform::GameObject* best = nullptr;
    float nearest = 0.0f;
    for (const auto& fire : fires_) {
        if (!fire) continue;
        const auto* marker = fire->GetComponent<FireParticle>();
        const bool out = std::any_of(water.removedObjs.begin(), water.removedObjs.end(),
                                     [marker](const auto& f) { return f.get() == marker; });
        const platform::Vector3 side = fire->transform().position() - centre->position();
        if (out || platform::Vector3::Dot(side, eye) <= 0.0f) continue;
        const float distance = platform::Vector3::Distance(fire->transform().position(), camera.transform().position());
        if (!best || distance < nearest) best = fire.get(), nearest = distance;
    }
    return best;
}


// The finger holds the jet on and steers it onto the nearest burning fire in view: the
// point the jet heads for and the fire, both on the screen, drawn together.
std::optional<MetaGamePlayer::Step> MetaGamePlayer::Spray(const Finger& finger) {
    const WaterCannon* cannon = Live(WaterCannon::Instance());
    WaterParticle* water = WaterParticle::Instance();
    const platform::Camera* camera = platform::Camera::main();
    if (!cannon || !cannon->canShoot || !camera || !cannon->waterLaser) return std::nullopt;
    if (!finger.down) return Step{Step::Kind::Press, ScreenAt(kHoldFrom, kHoldAt)};
    const platform::GameObject* fire = water ? FireInView(*camera, *water) : nullptr;
    if (!fire) return Step{Step::Kind::Move, finger.at};
    const platform::Transform& jet = cannon->waterLaser->transform();
    const platform::Vector3 target = fire->transform().position();
    const platform::Vector3 heading = jet.position() + jet.forward() * platform::Vector3::Distance(jet.position(), target);
    const platform::Vector3 a = camera->WorldToScreenPoint(heading), b = camera->WorldToScreenPoint(target);
    const Vector2 error(b.x - a.x, b.y - a.y);
    const Vector2 move(platform::Mathf::Clamp(error.x * kAimGain, -kAimStep, kAimStep),
                       platform::Mathf::Clamp(error.y * kAimGain, -kAimStep, kAimStep));
    return Step{Step::Kind::Move, finger.at + move};
}

// A tap on the shoot button as the swinging arrow points down the lane's centre line, at the head pin.
std::optional<MetaGamePlayer::Step> MetaGamePlayer::Bowl(const Finger& finger) {
    const BowlingBall* ball = Live(BowlingBall::Instance());
    const UIManager* ui = UIManager::Instance();
    if (!ball || !ui || !ui->bowlingUi.shootBtn || ball->isMoving) return std::nullopt;
    const platform::GameObject& shoot = ui->bowlingUi.shootBtn->gameObject();
    if (finger.down) {
        rest_ = kRestFrames;
        return Step{Step::Kind::Lift, finger.at};
    }
    const BowlingArrow* arrow = ball->arrow.get();
    if (!shoot.activeInHierarchy() || !arrow || arrow->shouldStop) return std::nullopt;
    const float yaw = arrow->transform().localEulerAngles().y;
    if (std::fabs(platform::Mathf::DeltaAngle(yaw, 0.0f)) > kOnThePins) return std::nullopt;
    return Step{Step::Kind::Press, Centre(shoot)};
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
