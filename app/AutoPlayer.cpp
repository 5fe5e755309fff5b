#include "app/AutoPlayer.h"

#include "app/ScreenButtons.h"
#include "basketball/BasketBallControl.h"
#include "metascene/MyMetaIk.h"

#include "character/ActionIKTrigger.h"
#include "character/CharacterAnimationTrigger.h"
#include "character/LevelContext.h"
#include "core/IKControll.h"
#include "meta/BallPhysics.h"
#include "meta/MetaHandler.h"
#include "meta/SpeedoMeter.h"
#include "economy/DailyRewardStyling.h"
#include "economy/MainMenuManager.h"
#include "character/LevelStage.h"
#include "platform/camera/Screen.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "services/CheckInternet.h"
#include "services/RepeatingIntersitial.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>
#include <limits>
#include <string>

namespace game {

using platform::InputEvent;
using platform::Vector2;

namespace {

constexpr int kAfterTap = 20;        // frames to watch what a tap did before the next one
constexpr int kVideoPatience = 90;   // frames to wait for the video a button asked for
constexpr int kRetryPatience = 120;  // frames between two retries on the no-internet panel
// A new handle is left alone until the camera has turned to it: its goal marker moved
// less than kSettledMotion pixels a frame for kSettleFrames frames.
constexpr int kSettleFrames = 10;
constexpr float kSettledMotion = 2.0f;
constexpr int kRetouchFrames = 4;    // frames between lifting and touching again
constexpr float kDragStep = 24.0f;   // screen pixels the finger moves per frame while dragging
constexpr float kScrubStep = 8.0f;   // screen pixels per frame of sideways scrubbing
constexpr float kScrubFrom = 0.15f;  // scrubbing runs across the screen between these widths
constexpr float kScrubTo = 0.85f;
constexpr float kScrubHeight = 0.3f; // the height of the scrubbing finger, clear of the handles
constexpr float kMeterPressPercent = 88.0f;  // the shot meter is stopped this close to its middle
constexpr int kRewardMeterArmFrames = 75;    // the football win panel's reward meter takes presses after a second
constexpr int kMissPatience = 45;    // frames resting off the goal before the player sees it missed

Vector2 Centre(const platform::Component& element) {
    const platform::RectTransform* rect = platform::RectTransform::Find(element.gameObject());
    if (!rect) return Vector2();
    const auto corners = rect->GetWorldCorners();
    return Vector2((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
}

Vector2 ScreenPoint(const platform::Ref<platform::RectTransform>& marker) {
    const platform::Vector3 at = marker->position();
    return Vector2(at.x, at.y);
}

platform::GameObject* FirstLaunchPanel() {
    const MainMenuManager* menu = MainMenuManager::instance.get();
    return menu ? menu->FirstCharaterSelectionPanal.get() : nullptr;
}

platform::GameObject* DailyPanel() {
    const DailyRewardStyling* daily = DailyRewardStyling::instance.get();
    return daily ? daily->uiPanel.get() : nullptr;
}

// The limb whose handle the player works while an action waits for it: the first of
// the action's limbs whose handle is shown.
int ActionLimb(const IKControll& game) {
    const platform::GameObject* end = FirstEndTrigger();
    const LevelStage* level = CurrentLevel();
    const CharacterAnimationTrigger* character = game.playerAnimController.get();
    if (!end || !Shown(end) || !level || level->TaskComplete || !character) return -1;
    for (IKType limb : character->actionIks) {
        const size_t i = size_t(limb);
        if (i < game.targetsStart.size() && i < game.targetsEnd.size() && game.targetsStart[i] && game.targetsEnd[i] &&
            Shown(&game.targetsStart[i]->gameObject()))
            return int(i);
    }
    return -1;
}

// A single-limb action without `moveX` plays its animation at the finger's sideways speed.
bool ActionIsScrubbed() {
    const platform::GameObject* end = FirstEndTrigger();
    const ActionIKTrigger* action = end ? end->GetComponent<ActionIKTrigger>() : nullptr;
    const LevelStage* level = CurrentLevel();
    return action && level && action->actionIks.size() == 1 && !action->moveX && level->MiniGameProp == -1;
}

}  // namespace

AutoPlayer::AutoPlayer(Options options)
    : options_(options),
      skill_(options.profile.skill, options.seed),
      world_(options.claimVideo || options.profile.choices.claimVideo >= 1.0f) {  // a player who always watches
    if (options_.claimVideo) options_.profile.choices.claimVideo = options_.profile.choices.takeCharacter = 1.0f;
}

void AutoPlayer::Poll(double, std::vector<InputEvent>& events) {
    if (const MetaHandler* football = MetaHandler::instance.get()) {
        if (!tally_.gaveUp) PlayFootball(*football, events);
        return;
    }
    if (const BasketBallControl* basketball = BasketBallControl::instance.get()) {
        if (!tally_.gaveUp) PlayBasketball(*basketball, events);
        return;
    }
    if (const MyMetaIk* metaScene = MyMetaIk::instance.get()) {
        if (!tally_.gaveUp) PlayMetaScene(*metaScene, events);
        return;
    }
    const IKControll* game = IKControll::instance.get();
    if (!game || tally_.gaveUp) return;  // between scenes, or the player left
    CountLevelEnds(*game);
    if (world_.Left(*game)) {
        ++tally_.won;
        platform::Log::Transcript("level " + std::to_string(tally_.finished()) + " world won");
    }
    const bool atAStart = Shown(game->StartGamePanal) || Shown(game->WorldMetaTutorial);
    if (quitting_ && (Shown(game->LevelFailPanal) || atAStart)) {
        GiveUp(events);
        return;
    }
    if (Busy(events)) return;
    if (TourStep(*game, events)) return;
    if (const Choice choice = ButtonToPress(*game); choice.button) {
        if (!Reacted(choice.button)) return;
        if (down_) Lift(events);
        Tap(*choice.button, events);
        videoAsked_ = choice.video;
        if (choice.video) wait_ = kVideoPatience;
        if (choice.retry) wait_ = kRetryPatience;
        return;
    }
    if (PlayWorld(*game, events)) return;
    if (PlayMiniGame(events)) return;
    DriveLimbs(*game, events);
}

bool AutoPlayer::PlayWorld(const IKControll& game, std::vector<InputEvent>& events) {
    const std::optional<WorldPlayer::Step> step = world_.Next(game, {down_, position_});
    if (!step) return false;
    switch (step->kind) {
        case WorldPlayer::Step::Kind::Press: Press(step->at, events); break;
        case WorldPlayer::Step::Kind::Move: MoveTo(step->at, events); break;
        case WorldPlayer::Step::Kind::Lift: Lift(events); break;
        case WorldPlayer::Step::Kind::Tap: Tap(*step->tap, events); break;
        case WorldPlayer::Step::Kind::Hold: break;
    }
    return true;
}

bool AutoPlayer::Busy(std::vector<InputEvent>& events) {
    if (releaseNext_) {
        Lift(events);
        return true;
    }
    if (wait_ > 0) {
        --wait_;
        return true;
    }
    if (platform::Services::adOverlay().showing()) {
        videoAsked_ = false;
        return true;  // the ad runs to its end
    }
    if (videoAsked_) {
        // A video button was pressed and no video came: take the offer without one.
        videoAsked_ = false;
        videoRefused_ = true;
    }
    return false;
}

bool AutoPlayer::PlayMiniGame(std::vector<InputEvent>& events) {
    std::optional<MiniGamePlayer::Step> step = metaGames_.Next({down_, position_});
    if (!step) step = miniGames_.Next({down_, position_});
    if (!step) return false;
    switch (step->kind) {
        case MiniGamePlayer::Step::Kind::Press: Press(step->at, events); break;
        case MiniGamePlayer::Step::Kind::Move: MoveTo(step->at, events); break;
        case MiniGamePlayer::Step::Kind::Lift: Lift(events); break;
    }
    return true;
}

void AutoPlayer::CountLevelEnds(const IKControll& game) {
    const EndPanel now = Shown(game.LevelCompletePanal) ? EndPanel::Win
                         : Shown(game.LevelFailPanal)   ? EndPanel::Fail
                                                        : EndPanel::None;
    if (now == panel_) return;
    EnterPanel(now, [&game] { return std::pair{game.PlayKind(), LevelId(game)}; });
}

void AutoPlayer::EnterPanel(EndPanel now, const std::function<std::pair<std::string, std::string>()>& level) {
    videoRefused_ = false;
    hurdles_.LevelEnded();
    panelFrames_ = 0;
    LeavePanel();
    // The panel shows over the level it ends; the next one is loaded when it closes.
    if (now != EndPanel::None) {
        std::tie(endedKind_, endedId_) = level();
        Choose(now);
    }
    panel_ = now;
}

void AutoPlayer::LeavePanel() {
    if (panel_ == EndPanel::None) return;
    const bool won = panel_ == EndPanel::Win;
    ++(won ? tally_.won : tally_.failed);
    if (!won) failedLevels_.insert(endedId_);
    platform::Log::Transcript("level " + std::to_string(tally_.finished()) + " " + endedKind_ + (won ? " won" : " failed"));
    panel_ = EndPanel::None;
}

void AutoPlayer::Choose(EndPanel panel) {
    const PlayerChoices& chances = options_.profile.choices;
    const bool won = panel == EndPanel::Win;
    claimByVideo_ = won && skill_.Chance(chances.claimVideo);
    takeCharacter_ = won && skill_.Chance(chances.takeCharacter);
    quitting_ = skill_.Chance(won ? chances.quitAfterWin : chances.quitAfterFail);
}

void AutoPlayer::GiveUp(std::vector<InputEvent>& events) {
    if (down_) Lift(events);
    LeavePanel();
    tally_.gaveUp = true;
    platform::Log::Transcript("autoplay: the player leaves the game");
}

bool AutoPlayer::Reacted(const void* cue) {
    if (cue != cue_) {
        cue_ = cue;
        reaction_ = skill_.ReactionFrames();
    }
    if (reaction_ == 0) return true;
    --reaction_;
    return false;
}

bool AutoPlayer::TourStep(const IKControll& game, std::vector<InputEvent>& events) {
    if (!options_.visitMenus || tour_.done() || !Shown(game.StartGamePanal.get()) || Shown(FirstLaunchPanel()))
        return false;
    const MenuTour::Press press = tour_.Next();
    if (press.button) {
        if (down_) Lift(events);
        Tap(*press.button, events);
        videoAsked_ = press.video;
        if (press.video) wait_ = kVideoPatience;
    }
    return true;  // the tour waits for its screen
}

AutoPlayer::Choice AutoPlayer::ButtonToPress(const IKControll& game) const {
    // The no-internet panel covers everything.
    if (const CheckInternet* watcher = CheckInternet::instance.get(); watcher && Shown(watcher->PanelToShow))
        return {NamedButton(*watcher->PanelToShow, "Retry"), false, true};
    // The first launch's character choice and the daily reward shown at the first start cover the menu.
    if (platform::GameObject* first = FirstLaunchPanel(); Shown(first)) return {NamedButton(*first, "ChooseHero")};
    if (platform::GameObject* daily = DailyPanel(); Shown(daily)) return {NamedButton(*daily, "Back")};
    // Offers over the win panel first: the rate-us prompt, then the reward character.
    if (Shown(game.RateUsPanel)) return {RateUsButton(*game.RateUsPanel)};
    if (Shown(game.SpecialRewardPanal)) {
        const bool take = takeCharacter_ && !videoRefused_;
        return {NamedButton(*game.SpecialRewardPanal, take ? "Unlock" : "Close"), take};
    }
    if (Shown(game.LevelCompletePanal)) {
        const bool video = claimByVideo_ && !videoRefused_;
        // The claim buttons belong to the panel's second phase, after the reward character's reveal.
        if (!game.levelCompleteAnimator || !game.levelCompleteAnimator->GetBool("ShowPhase2")) return {};
        return {Pressable(video ? game.doubleRewardButton.get() : game.singleRewardButton.get()), video};
    }
    if (Shown(game.LevelFailPanal)) {
        // Tries the level again; skips it (a video) only where it cannot.
        if (platform::Button* retry = ButtonOf(game.retryLevel.get())) return {retry};
        return {ButtonOf(game.skipLevel.get()), true};
    }
    // The bonus level offer is taken through its video; closed when no video comes.
    if (Shown(game.BonusLevelPanel))
        return videoRefused_ ? Choice{NamedButton(*game.BonusLevelPanel, "Close")}
                             : Choice{NamedButton(*game.BonusLevelPanel, "Play"), true};
    if (Shown(game.StartGamePanal)) return {NamedButton(*game.StartGamePanal, "StartButton")};
    if (const HurdlePlayer::Press power = hurdles_.Next(game, options_.claimVideo && !videoRefused_); power.button)
        return {power.button, power.video};
    return {};
}

// A rating first (five stars from a player who always claims by video, else two), then the
// panel's close button.
platform::Button* AutoPlayer::RateUsButton(const platform::GameObject& panel) const {
    const bool videoPlayer = options_.profile.choices.claimVideo >= 1.0f;
    if (platform::Button* star = NamedButton(panel, videoPlayer ? "Star5" : "Star2")) return star;
    return NamedButton(panel, "Close");
}

void AutoPlayer::Tap(const platform::Component& element, std::vector<InputEvent>& events) {
    Press(Centre(element), events);
    cue_ = nullptr;
    releaseNext_ = true;
    wait_ = kAfterTap;
}

void AutoPlayer::DriveLimbs(const IKControll& game, std::vector<InputEvent>& events) {
    const int limb = ActionLimb(game);
    if (limb < 0) {
        if (down_) Lift(events);
        heldLimb_ = -1;
        settle_ = 0;
        tries_ = 0;
        cue_ = nullptr;
        handOverAt_.reset();
        return;
    }
    if (ReactingLate(game)) return;
    if (!down_ && !Settled(game, limb)) return;
    if (!down_ && WaitingOutCountdown()) return;
    if (down_ && limb != heldLimb_) {
        // The next limb's handle took over: lift and touch again.
        Lift(events);
        wait_ = kRetouchFrames;
        return;
    }
    if (!down_) {
        if (!Reacted(&game.targetsStart[size_t(limb)])) return;
        cue_ = nullptr;
        if (limb != heldLimb_) tries_ = 0;
        scrubbing_ = ActionIsScrubbed();
        heldLimb_ = limb;
        aim_ = scrubbing_ ? Vector2() : skill_.AimError(tries_, float(platform::Screen::height));
        onAim_ = 0;
        closest_ = std::numeric_limits<float>::max();
        Press(scrubbing_ ? Vector2(platform::Screen::width * (scrubDirection_ > 0 ? kScrubFrom : kScrubTo),
                                   platform::Screen::height * kScrubHeight)
                         : ScreenPoint(game.targetsStart[size_t(limb)]),
              events);
        return;
    }
    if (scrubbing_)
        Scrub(events);
    else
        Drag(game, limb, events);
}

bool AutoPlayer::WaitingOutCountdown() {
    if (!options_.idleOnce || idledOnce_) return false;
    const RepeatingIntersitial* pacer = RepeatingIntersitial::instance.get();
    const bool counting = pacer && pacer->Counting();
    if (idling_ && !counting) idledOnce_ = true;
    idling_ = counting;
    return counting;
}

// ---- the football scene ----

void AutoPlayer::PlayFootball(const MetaHandler& football, std::vector<InputEvent>& events) {
    const EndPanel now = Shown(football.LevelCompletePanal.get()) ? EndPanel::Win
                         : Shown(football.LevelFailPanal.get())   ? EndPanel::Fail
                                                                  : EndPanel::None;
    if (now != panel_)
        EnterPanel(now, [] { return std::pair{std::string("meta:football"), "meta:football " + std::to_string(MetaHandler::ReportNumber())}; });
    ++panelFrames_;
    if (Busy(events)) return;
    if (const Choice choice = FootballButton(football); choice.button) {
        kickSwipe_ = false;
        if (down_) Lift(events);
        Tap(*choice.button, events);
        videoAsked_ = choice.video;
        if (choice.video) wait_ = kVideoPatience;
        return;
    }
    KickFootball(football, events);
}

AutoPlayer::Choice AutoPlayer::FootballButton(const MetaHandler& football) const {
    const bool video = claimByVideo_ && !videoRefused_;
    if (Shown(football.LevelCompletePanal.get())) {
        if (panelFrames_ < kRewardMeterArmFrames) return {};
        return {Pressable(video ? football.doubleRewardButton.get() : football.singleRewardButton.get()), video};
    }
    if (Shown(football.LevelFailPanal.get())) return {NamedButton(*football.LevelFailPanal, "RetryLevel")};
    // The shot meter: pressed once its needle swings close to the middle of the green zone.
    const SpeedoMeter* meter = football.speedoMeterRef.get();
    if (!meter || meter->stopNeedle || meter->GetPercentage() < kMeterPressPercent) return {};
    return {Pressable(football.speedoMeter.get())};
}

// The sweeping ball aims at the goal just after it leaves either end: the swipe starts
// then, so the foot meets the ball while its aim is the goal.
void AutoPlayer::KickFootball(const MetaHandler& football, std::vector<InputEvent>& events) {
    const BallPhysics* ball = football.ball.get();
    if (!ball) return;
    const bool aimed = ball->iscollideWithGoal;
    const bool turnedToGoal = aimed && !aimedAtGoal_;
    aimedAtGoal_ = aimed;
    if (ball->wasCollideWithBall || !ball->canMoveAnyMore) {
        if (down_) Lift(events);
        kickSwipe_ = false;
        return;
    }
    if (!kickSwipe_) {
        if (!turnedToGoal) return;
        kickSwipe_ = true;
        Press(Vector2(platform::Screen::width * kScrubFrom, platform::Screen::height * kScrubHeight * 2), events);
        return;
    }
    MoveTo(position_ + Vector2(kScrubStep, 0.0f), events);
}

// ---- the basketball scene ----

void AutoPlayer::PlayBasketball(const BasketBallControl& basketball, std::vector<InputEvent>& events) {
    const EndPanel now = Shown(basketball.LevelCompletePanal.get()) ? EndPanel::Win
                         : Shown(basketball.LevelFailPanal.get())   ? EndPanel::Fail
                                                                    : EndPanel::None;
    const std::string id = std::string(BasketballPlayer::Kind()) + " " + std::to_string(BasketBallControl::ReportNumber());
    if (now != panel_) EnterPanel(now, [&id] { return std::pair{std::string(BasketballPlayer::Kind()), id}; });
    ++panelFrames_;
    if (Busy(events)) return;
    const BasketballPlayer::Situation situation{claimByVideo_ && !videoRefused_,
                                                options_.lateBy > 0.0 && !failedLevels_.count(id), panelFrames_};
    const BasketballPlayer::Press press = basketball_.Next(basketball, situation);
    if (!press.button) return;
    if (down_) Lift(events);
    Tap(*press.button, events);
    videoAsked_ = press.video;
    if (press.video) wait_ = kVideoPatience;
}

// ---- the stand-alone meta scene ----

void AutoPlayer::PlayMetaScene(const MyMetaIk& metaScene, std::vector<InputEvent>& events) {
    const EndPanel now = MetaScenePlayer::Won() ? EndPanel::Win : EndPanel::None;
    if (now != panel_)
        EnterPanel(now, [] {
            return std::pair{std::string(MetaScenePlayer::Kind()),
                             std::string(MetaScenePlayer::Kind()) + " " + std::to_string(keys::MetaSceneLevel.Get() + 1)};
        });
    if (Busy(events)) return;
    if (PlayMiniGame(events)) return;  // a ball-sport level (bowling) plays as in the main scene
    const std::optional<MetaScenePlayer::Step> step = metaScene_.Next(metaScene, down_, position_);
    if (!step) return;
    switch (step->kind) {
        case MetaScenePlayer::Step::Kind::Tap:
            if (down_) Lift(events);
            Tap(*step->button, events);
            break;
        case MetaScenePlayer::Step::Kind::Press: Press(step->at, events); break;
        case MetaScenePlayer::Step::Kind::Move: MoveTo(step->at, events); break;
        case MetaScenePlayer::Step::Kind::Lift: Lift(events); break;
    }
}

bool AutoPlayer::Settled(const IKControll& game, int limb) {
    const Vector2 goal = ScreenPoint(game.targetsEnd[size_t(limb)]);
    const bool still = (goal - lastGoal_).magnitude() < kSettledMotion;
    lastGoal_ = goal;
    settle_ = still ? settle_ + 1 : 0;
    return settle_ >= kSettleFrames;
}

// The slow player is as late on every level: a level asks no faster reaction of a new
// player than any other.
bool AutoPlayer::ReactingLate(const IKControll& game) {
    if (options_.lateBy <= 0.0 || failedLevels_.count(LevelId(game)) || hurdles_.SeenAnotherChance()) return false;
    if (!handOverAt_) handOverAt_ = platform::Time::time;
    return platform::Time::time - *handOverAt_ < options_.lateBy;
}

std::string AutoPlayer::LevelId(const IKControll& game) {
    return game.PlayKind() + " " + std::to_string(game.Mode().ReportNumber(game));
}

void AutoPlayer::Scrub(std::vector<InputEvent>& events) {
    // The action plays backward where the camera looks from the left: turn round.
    if (const platform::Animator* animator = PlayerAnimator(); animator && animator->GetFloat("ActionSpeed") < 0.0f)
        scrubDirection_ = -scrubDirection_;
    const float x = position_.x + scrubDirection_ * kScrubStep;
    if (x < platform::Screen::width * kScrubFrom || x > platform::Screen::width * kScrubTo) {
        Lift(events);  // the edge of the screen: grip again on the other side
        wait_ = kRetouchFrames;
        return;
    }
    MoveTo(Vector2(x, position_.y), events);
}

void AutoPlayer::Drag(const IKControll& game, int limb, std::vector<InputEvent>& events) {
    const Vector2 error =
        ScreenPoint(game.targetsEnd[size_t(limb)]) + aim_ - ScreenPoint(game.targetsStart[size_t(limb)]);
    const float length = error.magnitude();
    // Off the marker, the player sees the action still waiting once the handle came no nearer
    // to where it aimed for a while: it lifts and tries again.
    if (aim_.magnitude() > 0.0f) {
        onAim_ = length < closest_ - 0.5f ? 0 : onAim_ + 1;
        closest_ = std::min(closest_, length);
        if (onAim_ > kMissPatience) {
            Missed(events);
            return;
        }
    }
    if (length < 1.0f) return;  // on the marker: hold still while the goal counts the limb
    MoveTo(position_ + error * (std::min(length, kDragStep) / length), events);
}

void AutoPlayer::Missed(std::vector<InputEvent>& events) {
    ++tally_.missed;
    ++tries_;
    platform::Log::Transcript("autoplay: missed the goal");
    Lift(events);
    wait_ = kRetouchFrames;
}

void AutoPlayer::Press(Vector2 at, std::vector<InputEvent>& events) {
    position_ = at;
    down_ = true;
    events.push_back(InputEvent::Pointer(InputEvent::Kind::PointerDown, at));
}

void AutoPlayer::MoveTo(Vector2 at, std::vector<InputEvent>& events) {
    const Vector2 screen(float(platform::Screen::width), float(platform::Screen::height));
    position_ = Vector2(std::clamp(at.x, 0.0f, screen.x), std::clamp(at.y, 0.0f, screen.y));
    events.push_back(InputEvent::Pointer(InputEvent::Kind::PointerMove, position_));
}

void AutoPlayer::Lift(std::vector<InputEvent>& events) {
    events.push_back(InputEvent::Pointer(InputEvent::Kind::PointerUp, position_));
    down_ = false;
    releaseNext_ = false;
}

}  // namespace game
