/*
 * Runs the animator's state machine without a scene and checks which events fire, when transitions
 * start and end, and how conditions compare. Driver loads the shared test controller, sets
 * parameters by name and advances by given frame times, collecting event names in one string.
 * Event tests compare that string, and transition tests look at the current and next state between
 * frames. Times passed to Play are normalized, while frame times are seconds; Action1 lasts 2 s.
 */
#include "platform/animation/AnimatorPlayback.h"

#include "TestControllers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Drives one playback and names every event it fires, "Begin,Grab".
class Driver {
public:
    Driver() { playback.SetController(testing::CharacterController()); }

    int Param(const char* name) const { return playback.controller()->FindParameter(name); }
    void SetFloat(const char* name, float v) { playback.parameters().SetFloat(Param(name), v); }
    void SetInt(const char* name, int v) { playback.parameters().SetInt(Param(name), v); }
    // Triggers share the bool storage: setting one makes it true, and the transition that uses it
    // makes it false again.
    void SetTrigger(const char* name) { playback.parameters().SetBool(Param(name), true); }

    // The event list is new for every step, while the string keeps growing, so a test sees the
    // order of events over all its frames.
    void Advance(float seconds) {
        std::vector<FiredEvent> events;
        playback.Advance(seconds, events);
        for (const FiredEvent& e : events) fired += (fired.empty() ? "" : ",") + e.clip->events[e.index].functionName;
    }
    void Frames(std::initializer_list<float> frames) {
        for (float dt : frames) Advance(dt);
    }
    AnimatorStateInfo Current() const { return playback.CurrentStateInfo(0); }

    AnimatorPlayback playback;
    std::string fired;
};

// Legs run one after another on the same playback, so a row can go forward and then turn back from
// where it got to.
struct EventCase {
    const char* what;
    const char* state;
    std::vector<std::pair<float, std::vector<float>>> legs;  // ActionSpeed, then frame times
    const char* expected;
};

TEST(AnimatorEvents, CrossingTable) {
    // For the backward crossing row, 1.5 s forward passes Begin, Grab and Freeze. Two frames of
    // 0.6 s at speed -1 then go to 0.9 and 0.3, passing Freeze and Grab again in reverse order.
    const EventCase cases[] = {
        {"forward fires each event once, the start one on entry", "Action1", {{1.0f, {0.25f, 0.25f, 0.25f}}}, "Begin,Grab"},
        {"one long frame fires all in order and the end once", "Hit", {{1.0f, {2.5f, 0.5f}}}, "Begin,Grab,Freeze,End"},
        {"backward crossing fires again", "Action1", {{1.0f, {1.5f}}, {-1.0f, {0.6f, 0.6f}}}, "Begin,Grab,Freeze,Freeze,Grab"},
        {"backward to the start fires the start event", "Action1", {{1.0f, {0.2f}}, {-1.0f, {0.5f}}}, "Begin,Begin"},
        {"speed 0 fires nothing, not even on entry", "Action1", {{0.0f, {0.5f, 0.5f}}}, ""},
        {"held then released", "Action1", {{0.0f, {0.5f}}, {1.0f, {0.6f}}}, "Begin,Grab"},
        {"skipped frames still fire every event", "Action1", {{1.0f, {0.4f, 1.0f}}}, "Begin,Grab,Freeze"},
        {"looping: one frame over several passes", "Run", {{1.0f, {2.6f}}}, "StepL,StepR,StepL,StepR,StepL"},
        {"looping backward over the start", "Run", {{-1.0f, {1.1f}}}, "StepR,StepL"},
        {"looping event exactly on the frame", "Run", {{1.0f, {0.25f, 0.25f}}}, "StepL"},
    };
    for (const EventCase& c : cases) {
        Driver d;
        // Play itself fires nothing. The start event waits for the first frame that moves, which
        // is why a state held at speed 0 fires Begin when it is released.
        ASSERT_TRUE(d.playback.Play(c.state, 0, 0.0f));
        for (const auto& [speed, frames] : c.legs) {
            d.SetFloat("ActionSpeed", speed);
            for (float dt : frames) d.Advance(dt);
        }
        EXPECT_EQ(d.fired, c.expected) << c.what;
    }
}

TEST(AnimatorTransitions, TriggerIsConsumedByTheTransitionItStarts) {
    Driver d;
    d.SetTrigger("StartRunning");
    d.Advance(0.1f);
    EXPECT_TRUE(d.Current().IsName("Run"));
    EXPECT_FALSE(d.playback.parameters().GetBool(d.Param("StartRunning")));
}

// Meta has no transition on this trigger, so it stays set there and survives the jump to Idle,
// whose transition then takes it.
TEST(AnimatorTransitions, TriggerWaitsUntilAStateUsesIt) {
    Driver d;
    d.playback.Play("Meta", 0, 0.0f);
    d.SetTrigger("StartRunning");
    d.Advance(0.5f);
    EXPECT_TRUE(d.playback.parameters().GetBool(d.Param("StartRunning")));
    d.playback.Play("Idle", 0, 0.0f);
    d.Advance(0.1f);
    EXPECT_TRUE(d.Current().IsName("Run"));
}

TEST(AnimatorTransitions, AnyStateEntersOnceAndBlendsInWhileTheConditionHolds) {
    Driver d;
    d.SetInt("Action", 1);
    d.Advance(0.02f);
    EXPECT_TRUE(d.playback.IsInTransition(0));
    EXPECT_TRUE(d.playback.NextStateInfo(0).IsName("Action1"));
    // The frame that starts the transition does not advance the new state, so its clock shows just
    // these 0.2 s, or 0.1 of the clip. Re-entering through the any-state transition would have set
    // it back.
    d.Frames({0.05f, 0.05f, 0.1f});
    EXPECT_FALSE(d.playback.IsInTransition(0));
    EXPECT_TRUE(d.Current().IsName("Action1"));
    EXPECT_NEAR(d.Current().normalizedTime, 0.2f / 2.0f, 1e-5) << "not restarted while Action stays 1";
}

TEST(AnimatorTransitions, ExitTimeLeavesAfterOnePassWithABlend) {
    Driver d;
    d.playback.Play("Action1", 0, 0.0f);
    d.Advance(1.9f);
    EXPECT_FALSE(d.playback.IsInTransition(0));
    // This reaches 2.1 s on a 2 s clip, so the time is clamped to 1. Action1 remains the current
    // state until the blend is over.
    d.Advance(0.2f);
    EXPECT_TRUE(d.playback.IsInTransition(0));
    EXPECT_NEAR(d.Current().normalizedTime, 1.0f, 1e-6) << "a clip that does not loop holds its end";
    d.Frames({0.1f, 0.1f, 0.1f});
    EXPECT_TRUE(d.Current().IsName("Run"));
}

TEST(AnimatorTransitions, SpeedParameterScrubsTheStateBothWays) {
    Driver d;
    d.playback.Play("Action1", 0, 0.5f);
    d.SetFloat("ActionSpeed", 0.0f);
    d.Advance(0.5f);
    EXPECT_FLOAT_EQ(d.Current().normalizedTime, 0.5f) << "0 holds";
    d.SetFloat("ActionSpeed", -0.5f);
    // A speed of -0.5 for 1 s moves back 0.5 s, a quarter of the 2 s clip, so 0.5 becomes 0.25.
    d.Advance(1.0f);
    EXPECT_FLOAT_EQ(d.Current().normalizedTime, 0.25f) << "negative plays backwards";
    d.Advance(10.0f);
    EXPECT_FLOAT_EQ(d.Current().normalizedTime, 0.0f) << "and stops at the start";
    EXPECT_TRUE(d.Current().IsName("Action1"));
}

TEST(AnimatorTransitions, HitReactionInterruptsABlend) {
    Driver d;
    d.SetInt("Action", 1);
    d.Advance(0.02f);
    ASSERT_TRUE(d.playback.IsInTransition(0));
    d.SetInt("Action", -2);
    d.Advance(0.02f);
    // Hit is already the current state, not the next one, so the second any-state transition
    // replaces the running blend and completes in the same frame.
    EXPECT_TRUE(d.Current().IsName("Hit"));
}

// The type decides which of the two values counts: floatValue for Float, intValue for the others,
// where 1 stands for a set Bool.
struct ConditionCase {
    AnimatorParameterType type;
    ConditionMode mode;
    float threshold;
    float floatValue;
    int intValue;
    bool holds;
};

TEST(AnimatorConditions, ModesTable) {
    using T = AnimatorParameterType;
    using M = ConditionMode;
    // Greater and Less are strict, so 0.5 is not greater than a threshold of 0.5.
    const ConditionCase cases[] = {
        {T::Int, M::Equals, 3, 0, 3, true},      {T::Int, M::Equals, 3, 0, 2, false},
        {T::Int, M::NotEqual, 3, 0, 2, true},    {T::Int, M::Greater, 0, 0, -1, false},
        {T::Int, M::Less, 0, 0, -1, true},       {T::Float, M::Greater, 0.5f, 0.6f, 0, true},
        {T::Float, M::Greater, 0.5f, 0.5f, 0, false}, {T::Float, M::Less, 0.0f, -0.1f, 0, true},
        {T::Bool, M::If, 0, 0, 1, true},         {T::Bool, M::IfNot, 0, 0, 1, false},
        {T::Trigger, M::If, 0, 0, 0, false},
    };
    for (const ConditionCase& c : cases) {
        AnimatorController controller;
        controller.parameters.push_back({"p", c.type});
        AnimatorParameters params;
        params.Reset(controller);
        // Both setters run for every type, so the Float rows also need SetInt to leave a float
        // parameter's value alone.
        params.SetFloat(0, c.floatValue);
        params.SetInt(0, c.intValue);
        EXPECT_EQ(params.Holds({0, c.mode, c.threshold}), c.holds)
            << int(c.type) << " mode " << int(c.mode) << " threshold " << c.threshold;
    }
}

}  // namespace
}  // namespace platform
