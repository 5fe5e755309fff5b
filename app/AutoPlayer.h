#pragma once
// The built-in player (`--autoplay`). It plays the main scene like a person, only
// through the pointer: it presses the start button, drags the shown limb handle onto
// its goal marker (or scrubs sideways where the action is scrubbed), lifts and touches
// again when the next limb's handle takes over, plays each mini-game with its own
// gesture (`MiniGamePlayer`), answers the power offers (`HurdlePlayer`), walks the open world (`WorldPlayer`), claims the win panel's reward (1x, or
// the video multiplier), skips or retries on the fail panel, takes the bonus level
// offer (closes it when no video comes) and waits while a full-screen ad runs to its
// end, rates the game on the rate-us panel (five stars as a video player, two otherwise),
// retries on the no-internet panel; with `idleOnce` it leaves the first action that counts
// down to an interstitial alone until the countdown is over. In the football scene it stops the shot meter in its green zone, swipes the kick
// as the sweeping ball turns toward the goal, and claims the prize (or retries a miss); the basketball
// scene it plays with `BasketballPlayer`, the stand-alone meta scene with `MetaScenePlayer`. It reads what is on screen
// from the level controller and counts the levels it won and failed, printing
// "level <n> <kind> won|failed" as it leaves each end panel. A slow player reacts
// late on the first attempt of each level: it lets some seconds of game time pass
// after each hand-over before it touches the screen, as long on every level (a level it
// failed once is then played at once). On a first start it chooses the hero and closes the daily reward;
// with `visitMenus` it first tours the menu screens (MenuTour).
// A profile makes it a simulated player: its skill delays each first touch and puts its
// finger off the goal now and then (it lifts and tries again, nearer each time), and the
// choices of each end panel (video or 1x, take the character, leave the game) are drawn
// with the profile's chances from the run's seed.
#include "app/MetaGamePlayer.h"
#include "app/BasketballPlayer.h"
#include "app/MetaScenePlayer.h"
#include "app/HurdlePlayer.h"
#include "app/MiniGamePlayer.h"
#include "app/WorldPlayer.h"
#include "app/MenuTour.h"
#include "app/PlayerProfile.h"
#include "app/PlayerSkill.h"
#include "platform/input/InputSource.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace platform {
class Button;
class GameObject;
class Component;
}  // namespace platform

namespace game {

class BasketBallControl;
class IKControll;
class MetaHandler;
class MyMetaIk;

class AutoPlayer : public platform::InputSource {
public:
    struct Options {
        bool claimVideo = false;  // always claim through the video multiplier and take the offered character
        // Game seconds a slow player waits after each hand-over on a level's first attempt (0: at once).
        double lateBy = 0.0;
        bool visitMenus = false;  // visit the main-menu screens before the first level
        PlayerProfile profile;
        std::uint32_t seed = 1;   // of the player's own choices and hands
        bool idleOnce = false;    // leave one idle action alone until its countdown interstitial
    };
    static constexpr double kSlowReaction = 2.0;  // the wait of `--autoplay-slow`
    struct Tally {
        int won = 0;
        int failed = 0;
        int missed = 0;       // drags that ended off the goal
        bool gaveUp = false;  // the player left the game (a profile's quit choice)
        int finished() const { return won + failed; }  // levels left through their end panel
    };

    AutoPlayer() : AutoPlayer(Options{}) {}
    explicit AutoPlayer(Options options);

    void Poll(double now, std::vector<platform::InputEvent>& events) override;
    const Tally& tally() const { return tally_; }

private:
    enum class EndPanel { None, Win, Fail };
    struct Choice {
        platform::Button* button = nullptr;
        bool video = false;  // the button asks for a rewarded video
        bool retry = false;  // the no-internet panel's retry
    };

    // True when this frame's input is taken by a tap's release, a wait or a running ad.
    bool Busy(std::vector<platform::InputEvent>& events);
    void CountLevelEnds(const IKControll& game);
    // A new end panel (or none): `level` gives the kind and the id of the level it shows over.
    void EnterPanel(EndPanel now, const std::function<std::pair<std::string, std::string>()>& level);
    void PlayFootball(const MetaHandler& football, std::vector<platform::InputEvent>& events);
    Choice FootballButton(const MetaHandler& football) const;
    void KickFootball(const MetaHandler& football, std::vector<platform::InputEvent>& events);
    void PlayBasketball(const BasketBallControl& basketball, std::vector<platform::InputEvent>& events);
    void PlayMetaScene(const MyMetaIk& metaScene, std::vector<platform::InputEvent>& events);
    void LeavePanel();  // counts and prints the level the end panel showed over
    // Draws this end panel's choices from the profile.
    void Choose(EndPanel panel);
    void GiveUp(std::vector<platform::InputEvent>& events);
    // True once the player has reacted to `cue` (a button or a handle new on the screen).
    bool Reacted(const void* cue);
    Choice ButtonToPress(const IKControll& game) const;
    platform::Button* RateUsButton(const platform::GameObject& panel) const;
    // True while the player idles on purpose through a countdown interstitial.
    bool WaitingOutCountdown();
    void Tap(const platform::Component& element, std::vector<platform::InputEvent>& events);
    void DriveLimbs(const IKControll& game, std::vector<platform::InputEvent>& events);
    // The mini-game's own gesture, when the level in play waits for one.
    bool PlayMiniGame(std::vector<platform::InputEvent>& events);
    // The open world's walk (WorldPlayer); leaving the world counts as a level won.
    bool PlayWorld(const IKControll& game, std::vector<platform::InputEvent>& events);
    // True once the limb's goal marker stood still on the screen for a while (the camera turned to it).
    bool Settled(const IKControll& game, int limb);
    // True while a slow player still looks at a limb handed over a moment ago.
    bool ReactingLate(const IKControll& game);
    // The level in play as the reports number it ("normal 3"): what a first attempt is counted by.
    static std::string LevelId(const IKControll& game);
    // One frame of scrubbing: sideways motion that plays the action forward.
    void Scrub(std::vector<platform::InputEvent>& events);
    // One frame of dragging: the finger moves the handle toward its goal marker.
    void Drag(const IKControll& game, int limb, std::vector<platform::InputEvent>& events);
    void Missed(std::vector<platform::InputEvent>& events);  // the drag ended off the goal
    void Press(platform::Vector2 at, std::vector<platform::InputEvent>& events);
    void MoveTo(platform::Vector2 at, std::vector<platform::InputEvent>& events);
    void Lift(std::vector<platform::InputEvent>& events);

    // The tour of the menu screens; true while it has pressed something this frame.
    bool TourStep(const IKControll& game, std::vector<platform::InputEvent>& events);

    Options options_;
    MenuTour tour_;
    PlayerSkill skill_;
    Tally tally_;
    MiniGamePlayer miniGames_;
    MetaGamePlayer metaGames_;
    BasketballPlayer basketball_;
    MetaScenePlayer metaScene_;
    HurdlePlayer hurdles_;
    WorldPlayer world_;
    EndPanel panel_ = EndPanel::None;
    std::string endedKind_;  // the kind of the level the end panel shows over
    std::string endedId_;    // ... and its LevelId
    std::set<std::string> failedLevels_;  // levels failed once: played without the late reaction
    std::optional<double> handOverAt_;    // game time the limbs in play were handed over
    bool down_ = false;
    bool releaseNext_ = false;  // a tap's release is due this frame
    int wait_ = 0;              // frames to let pass before the next gesture
    int settle_ = 0;            // frames the goal marker stood still
    platform::Vector2 lastGoal_;
    int heldLimb_ = -1;         // the limb the finger is on
    bool scrubbing_ = false;
    bool videoAsked_ = false;    // a video button was pressed and no ad showed yet
    bool videoRefused_ = false;  // no video came on this end panel: claim without one
    bool claimByVideo_ = false;  // this end panel's choices
    bool takeCharacter_ = false;
    bool quitting_ = false;
    const void* cue_ = nullptr;  // what the player is reacting to
    int reaction_ = 0;           // frames of reaction still to wait
    platform::Vector2 aim_;      // where the finger lands off the goal marker
    int tries_ = 0;              // misses of the current goal
    int onAim_ = 0;              // frames the handle came no nearer to where the finger aims
    float closest_ = 0;          // the nearest the handle came to it
    bool idling_ = false;       // a countdown runs while the player leaves the limb alone
    bool idledOnce_ = false;    // the countdown was waited out once
    float scrubDirection_ = 1.0f;
    platform::Vector2 position_;
    bool aimedAtGoal_ = false;  // the football's aim last frame
    bool kickSwipe_ = false;    // the kick's swipe is under way
    int panelFrames_ = 0;       // frames the football's end panel (or none) has been shown
};

}  // namespace game
