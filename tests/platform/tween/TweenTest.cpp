/*
 * Runs tweens inside a real Engine, stepping it by fixed frames and comparing values, callback
 * logs and active counts with sums done by hand. The fixture installs the tween system into its
 * engine, and each test then builds tweens, advances time with Frames and reads the result. Most
 * tweens write through lambdas that refer to fixture members or locals, so those variables must
 * outlive the tween. The tests go from single tweens through loops, targets and killing to
 * sequences, and end with a coroutine that waits for a tween.
 */
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Objects.h"
#include "platform/tween/TweenModule.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// One frame is 0.1 s, so a frame count reads directly as tenths of a second in the expectations
// below.
constexpr float kFrame = 0.1f;

class TweenTest : public ::testing::Test {
protected:
    TweenTest() { InstallTweens(engine); }
    void Frames(int n) { engine.RunFrames(n, kFrame); }
    Transform& NewObject(const char* name = "Thing") { return GameObject::Create(name)->transform(); }

    Engine engine;
    float value = 0.0f;
    std::string log;
};

TEST_F(TweenTest, DelayThenCallbacksInOrderAndTheEndValue) {
    Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 10.0f, 0.4f)
        .SetEase(Ease::Linear)
        .SetDelay(0.2f)
        .OnStart([&] { log += "start "; })
        .OnComplete([&] { log += "complete "; });
    Frames(1);
    EXPECT_EQ(log, "") << "still in the delay";
    // Three frames make 0.3 s. Taking off the 0.2 s delay leaves 0.1 s of 0.4 s, a quarter of the
    // way to 10.
    Frames(2);
    EXPECT_EQ(log, "start ");
    EXPECT_NEAR(value, 2.5f, 1e-4f) << "0.1 s into 0.4 s";
    // Six frames make 0.6 s, the delay plus the whole run, so the tween completes here and leaves
    // the active count.
    Frames(3);
    EXPECT_EQ(log, "start complete ");
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

struct LoopCase {
    const char* what;
    LoopType type;
    int loops;
    int frames;  // of 0.1 s, each loop lasting 0.4 s
    float expected;
};

// Five frames are one 0.4 s loop plus 0.1 s, a quarter into the second loop: restart gives 0.25,
// yoyo 1 - 0.25 and incremental 1 + 0.25. The endless row runs 4.1 s, which is ten loops and again
// a quarter.
TEST_F(TweenTest, LoopValuesTable) {
    const LoopCase cases[] = {
        {"restart jumps back", LoopType::Restart, 3, 5, 0.25f},
        {"yoyo comes back", LoopType::Yoyo, 3, 5, 0.75f},
        {"yoyo with even loops ends at the start", LoopType::Yoyo, 2, 20, 0.0f},
        {"incremental goes on", LoopType::Incremental, 3, 5, 1.25f},
        {"incremental ends after all loops", LoopType::Incremental, 3, 20, 3.0f},
        {"endless restart keeps going", LoopType::Restart, -1, 41, 0.25f},
    };
    for (const LoopCase& c : cases) {
        float v = 0.0f;
        Tween t = Tweens::Float([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.4f)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type);
        Frames(c.frames);
        EXPECT_NEAR(v, c.expected, 1e-4f) << c.what;
        // The lambdas refer to this pass's v, so a tween with loops left, such as the endless one,
        // has to stop before v goes out of scope.
        t.Kill();
    }
}

TEST_F(TweenTest, RelativeMoveAddsToTheStartWhenTheDelayEnds) {
    Transform& t = NewObject();
    t.SetPosition({1, 0, 0});
    Tweens::Move(t, {0, 2, 0}, 0.2f).SetRelative().SetDelay(0.15f).SetEase(Ease::Linear);
    Frames(1);
    t.SetPosition({5, 0, 0});  // moved during the delay: the tween starts from here
    // The 0.4 s in all is past the 0.15 s delay plus the 0.2 s move, so the end is (5, 0, 0) + (0,
    // 2, 0). A start read at creation would have given (1, 2, 0).
    Frames(3);
    EXPECT_NEAR(Vector3::Distance(t.position(), {5, 2, 0}), 0.0f, 1e-5f);
}

TEST_F(TweenTest, ColourBlendsEveryChannelAndOvershootsWithBack) {
    Color c{1, 0, 0, 0};
    Tweens::To([&] { return c; }, [&](const Color& v) { c = v; }, Color{0, 1, 0, 1}, 0.4f).SetEase(Ease::OutBack);
    Frames(2);
    // Two frames are half of 0.4 s. The channels share one eased amount but run between their own
    // ends, so red, going from 1 to 0, reads 1 - eased. Nothing may clamp the colour to 1, or the
    // overshoot check below fails.
    float eased = Easing::Evaluate(Ease::OutBack, 0.5f);
    EXPECT_NEAR(c.r, 1 - eased, 1e-5f);
    EXPECT_NEAR(c.g, eased, 1e-5f);
    EXPECT_NEAR(c.a, eased, 1e-5f);
    Frames(1);
    EXPECT_GT(c.g, 1.0f) << "back curves overshoot the end value";
}

TEST_F(TweenTest, ShortestRotationAndSpinBeyond360) {
    Transform& a = NewObject("a");
    Transform& b = NewObject("b");
    a.SetEulerAngles({0, 350, 0});
    Tweens::Rotate(a, {0, 10, 0}, 0.2f).SetEase(Ease::Linear);
    // FastBeyond360 has to work on the angles themselves: as a quaternion, 720 degrees equals no
    // rotation and nothing would turn. One frame of eight gives 720 / 8 = 90 degrees.
    Tweens::LocalRotate(b, {0, 720, 0}, 0.8f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_NEAR(Quaternion::Angle(a.rotation(), Quaternion::Euler(0, 0, 0)), 0.0f, 0.01f) << "through 0, not back through 180";
    EXPECT_NEAR(Quaternion::Angle(b.localRotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 0.01f);
    // After both turns b is back where it began, so it is the 90 degree check above that shows it
    // moved at all.
    Frames(7);
    EXPECT_NEAR(Quaternion::Angle(b.localRotation(), Quaternion::identity), 0.0f, 0.01f) << "two whole turns";
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenWithoutTouchingIt) {
    Transform& t = NewObject();
    bool completed = false;
    Tween tween = Tweens::Move(t, {10, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
    Tween nested = Tweens::LocalMove(t, {0, 10, 0}, 1.0f);
    // Puts the second tween under a sequence, so the lost target must also be noticed when a
    // sequence drives the tween.
    Tweens::NewSequence().Append(nested).AppendInterval(0.5f);
    Frames(2);
    Destroy(&t.gameObject());
    // Two more seconds would let both the 1 s move and the 1.5 s sequence run out, so it is the
    // completed flag staying false that tells a stopped tween from a finished one.
    Frames(20);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, KillByTargetOrIdAndCompleteAndPause) {
    Transform& t = NewObject();
    Tween byTarget = Tweens::Scale(t, 2.0f, 1.0f);
    Tween byId = Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 5.0f, 1.0f).SetId("bar");
    Tween paused = Tweens::MoveX(t, 3.0f, 0.2f).SetEase(Ease::Linear);
    paused.Pause();
    EXPECT_EQ(Tweens::Kill(t.gameObject()), 0) << "the transform is the target, not its object";
    // Counts the scale and the paused move: pausing does not hide a tween from Kill. The Float
    // tween is not tied to this transform and is left for KillById.
    EXPECT_EQ(Tweens::Kill(t), 2);
    EXPECT_FALSE(byTarget.IsActive());
    EXPECT_EQ(Tweens::KillById("bar", true), 1);
    EXPECT_FLOAT_EQ(value, 5.0f) << "killed with completion";
    EXPECT_FALSE(byId.IsActive());

    Tween moving = Tweens::MoveX(t, 3.0f, 0.2f).SetEase(Ease::Linear);
    moving.Pause();
    Frames(3);
    EXPECT_FLOAT_EQ(t.position().x, 0.0f) << "paused";
    // Time spent paused does not count: one frame after Play is 0.1 s of 0.2 s, half of 3.
    moving.Play();
    Frames(1);
    EXPECT_NEAR(t.position().x, 1.5f, 1e-5f);
    // Complete writes the end value at once, with no frame in between.
    moving.Complete();
    EXPECT_FLOAT_EQ(t.position().x, 3.0f);
    EXPECT_TRUE(moving.IsDone());
}

TEST_F(TweenTest, SequencePlacesAppendJoinInsertAndCallbacks) {
    Transform& t = NewObject();
    TweenSequence seq = Tweens::NewSequence();
    // Append goes after everything placed so far and Join starts together with the last appended
    // tween. X runs from 0 to 0.2 s, A fires at 0.2, Y runs from 0.2 to 0.4, Z from 0.2 to 0.6 and
    // the scale from 0.1 to 0.2. The interval follows the longer Z, so B and the end fall at 0.8
    // s.
    seq.Append(Tweens::MoveX(t, 1.0f, 0.2f).SetEase(Ease::Linear))
        .AppendCallback([&] { log += "A"; })
        .Append(Tweens::MoveY(t, 1.0f, 0.2f).SetEase(Ease::Linear))
        .Join(Tweens::MoveZ(t, 1.0f, 0.4f).SetEase(Ease::Linear))
        .Insert(0.1f, Tweens::Scale(t, 3.0f, 0.1f).SetEase(Ease::Linear))
        .AppendInterval(0.2f)
        .AppendCallback([&] { log += "B"; })
        .OnComplete([&] { log += "C"; });
    EXPECT_FLOAT_EQ(seq.Duration(), 0.8f);
    Frames(3);
    EXPECT_EQ(log, "A");
    // At 0.3 s, X is done, Y is 0.1 s into 0.2 s and Z 0.1 s into 0.4 s.
    EXPECT_NEAR(Vector3::Distance(t.position(), {1, 0.5f, 0.25f}), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(t.localScale().x, 3.0f);
    Frames(5);
    // B sits exactly on the end of the sequence; it must still fire, and before the completion
    // callback.
    EXPECT_EQ(log, "ABC");
    EXPECT_NEAR(Vector3::Distance(t.position(), {1, 1, 1}), 0.0f, 1e-5f);
}

TEST_F(TweenTest, SequenceTimingUnderTimeScaleZeroAndRealTime) {
    float game = 0.0f, real = 0.0f;
    bool gameCalled = false, realCalled = false;
    TweenSequence gameSeq = Tweens::NewSequence();
    gameSeq.Append(Tweens::Float([&] { return game; }, [&](float v) { game = v; }, 1.0f, 0.4f).SetEase(Ease::Linear))
        .AppendCallback([&] { gameCalled = true; });
    TweenSequence realSeq = Tweens::NewSequence();
    realSeq.Append(Tweens::Float([&] { return real; }, [&](float v) { real = v; }, 1.0f, 0.4f).SetEase(Ease::Linear))
        .AppendCallback([&] { realCalled = true; })
        .SetUpdate(true);
    Tween delayed = Tweens::DelayedCall(0.3f, [&] { log += "real "; }, true);
    Tweens::DelayedCall(0.3f, [&] { log += "game "; });

    Frames(2);
    Time::timeScale = 0.0f;
    // Real time reaches 0.5 s, past the 0.3 s call and the 0.4 s sequence, while game time stays
    // at 0.2 s.
    Frames(3);
    EXPECT_NEAR(game, 0.5f, 1e-5f) << "game time stands still at time scale 0";
    EXPECT_FALSE(gameCalled);
    EXPECT_TRUE(realCalled);
    EXPECT_FLOAT_EQ(real, 1.0f);
    EXPECT_EQ(log, "real ");
    EXPECT_TRUE(delayed.IsDone());
    Time::timeScale = 1.0f;
    // Brings game time from 0.2 to 0.4 s, past the delayed call and onto the end of the game
    // sequence.
    Frames(2);
    EXPECT_TRUE(gameCalled);
    EXPECT_EQ(log, "real game ");
}

TEST_F(TweenTest, SequenceBuiltInsideACallbackTakesOverItsTweens) {
    Transform& t = NewObject();
    Tween waiting = Tweens::MoveX(t, 1.0f, 0.2f).SetDelay(5.0f).SetEase(Ease::Linear);  // created frames ago
    Tweens::DelayedCall(0.1f, [&] {
        // The sequence is built while the tweens are being updated, and takes over one tween that
        // is already running its delay as well as one made on the spot.
        Tweens::NewSequence()
            .Append(waiting)
            .Append(Tweens::MoveY(t, 1.0f, 0.2f).SetEase(Ease::Linear))
            .OnComplete([&] { log += "done"; });
    });
    Frames(50);
    EXPECT_FLOAT_EQ(t.position().x, 0.0f) << "its own delay now counts from the sequence's start";
    // Counted from about 0.1 s, the 5 s delay ends near 5.1 s, X near 5.3 s and Y near 5.5 s, so 6
    // s covers it all.
    Frames(10);
    EXPECT_EQ(log, "done");
    EXPECT_NEAR(Vector3::Distance(t.position(), {1, 1, 0}), 0.0f, 1e-5f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, RestartingSequenceRewindsItsTweens) {
    TweenSequence seq = Tweens::NewSequence();
    seq.Append(Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.2f).SetEase(Ease::Linear))
        .AppendCallback([&] { log += "x"; })
        .SetLoops(3);
    // At 0.3 s the second 0.2 s pass is half done. Had the start been read again from value, this
    // pass would run from 1 to 1 and show no movement.
    Frames(3);
    EXPECT_NEAR(value, 0.5f, 1e-5f) << "second pass starts from the start value";
    Frames(10);
    EXPECT_EQ(log, "xxx");
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, PunchAndShakeReturnToTheStart) {
    Transform& t = NewObject();
    t.SetLocalPosition({1, 1, 1});
    float widest = 0.0f;
    Tweens::ShakePosition(t, 0.5f, 0.3f, 20).OnUpdate([&] {
        widest = std::max(widest, Vector3::Distance(t.localPosition(), {1, 1, 1}));
    });
    Tweens::PunchScale(t, {1, 1, 1}, 0.5f);
    // Shorter frames than kFrame, so that the shake is sampled several times: 0.2 s of its 0.5 s.
    engine.RunFrames(10, 0.02f);
    EXPECT_GT(widest, 0.05f) << "it shook";
    // Each axis may stray by 0.3, so the farthest point is the corner of a cube, 0.3 * sqrt(3) or
    // about 0.52 away.
    EXPECT_LE(widest, 0.3f * std::sqrt(3.0f) + 1e-5f) << "within the strength per axis";
    // At 0.8 s both effects are over and must have landed on the start pose, not on their last
    // offset.
    engine.RunFrames(30, 0.02f);
    EXPECT_NEAR(Vector3::Distance(t.localPosition(), {1, 1, 1}), 0.0f, 1e-6f);
    EXPECT_NEAR(Vector3::Distance(t.localScale(), {1, 1, 1}), 0.0f, 1e-6f);
}

class Waiter : public MonoBehaviour {
public:
    // The tween handle is taken by value, so the suspended coroutine holds its own copy.
    Sequence WaitFor(Tween t) {
        co_await t;
        done = true;
    }
    bool done = false;
};

TEST_F(TweenTest, ASequenceCanAwaitATween) {
    auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    Tween t = Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.3f);
    waiter->StartCoroutine(waiter->WaitFor(t));
    Frames(2);
    EXPECT_FALSE(waiter->done);
    // The tween ends at 0.3 s; running on to 0.5 s leaves open in which frame the coroutine wakes.
    Frames(3);
    EXPECT_TRUE(waiter->done);
}

}  // namespace
}  // namespace platform
