// Timed sequences (what each wait resumes on, under time scale 0, 0.5 and 1),
// how they stop, and calls scheduled by name.
#include "EngineTest.h"

namespace platform::test {
namespace {

enum class Await { Seconds, Realtime, NextFrame, EndOfFrame, Until, While };

// Writes the frame number only after the wait is over. A wait that never resumes leaves the
// caller's value alone, which is how the -1 in the table is recognised. The pointer must stay
// valid until then.
Sequence WaitOnce(Await kind, float seconds, int64_t* resumedAt) {
    switch (kind) {
        case Await::Seconds: co_await WaitForSeconds{seconds}; break;
        case Await::Realtime: co_await WaitForSecondsRealtime{seconds}; break;
        case Await::NextFrame: co_await NextFrame{}; break;
        case Await::EndOfFrame: co_await EndOfFrame{}; break;
        case Await::Until: co_await WaitUntil{[] { return Time::frameCount >= 3; }}; break;
        // Frame 4 is the first in which the condition is false, so the wait ends there; the
        // WaitUntil above ends in frame 3, the first in which its condition is true.
        case Await::While: co_await WaitWhile{[] { return Time::frameCount < 4; }}; break;
    }
    *resumedAt = Time::frameCount;
}

// Counts live sequence frames: a stopped sequence must be freed, not just parked.
struct Alive {
    int* count;
    explicit Alive(int* c) : count(c) { ++*count; }
    ~Alive() { --*count; }
};

// Never returns by itself. The guard lives in the coroutine's frame, so the count goes back to 0
// only when that frame is destroyed, which lets the tests tell a freed sequence from one that is
// merely no longer resumed.
Sequence Ticker(int* ticks, int* alive) {
    Alive guard(alive);
    while (true) {
        co_await NextFrame{};
        ++*ticks;
    }
}

struct WaitCase {
    const char* what;
    Await kind;
    // Used by the two timed waits only; the other kinds ignore it.
    float seconds;
    float timeScale;
    int64_t resumedAt;  // -1: not within ten frames
};

// Every sequence starts inside Update of frame 1; frames are 0.05 s of real time.
const WaitCase kWaits[] = {
    {"game-time wait", Await::Seconds, 0.12f, 1.0f, 4},
    {"game-time wait at half speed", Await::Seconds, 0.12f, 0.5f, 6},
    {"game-time wait stops at time scale 0", Await::Seconds, 0.12f, 0.0f, -1},
    {"real-time wait runs at time scale 0", Await::Realtime, 0.12f, 0.0f, 4},
    {"zero-second wait resumes next frame", Await::Seconds, 0.0f, 1.0f, 2},
    {"next frame", Await::NextFrame, 0, 1.0f, 2},
    {"next frame at time scale 0", Await::NextFrame, 0, 0.0f, 2},
    {"end of frame resumes in the same frame", Await::EndOfFrame, 0, 1.0f, 1},
    {"wait until the condition holds", Await::Until, 0, 1.0f, 3},
    {"wait while the condition holds", Await::While, 0, 1.0f, 4},
};

class Waits : public EngineTest, public ::testing::WithParamInterface<WaitCase> {};

// For 0.12 s started in frame 1, three more frames give 0.15 s, so the wait ends in frame 4 (after
// two it is only 0.10). At half speed a frame adds 0.025 s, so five more are needed: 0.125 s,
// frame 6.
TEST_P(Waits, ResumeWhenDue) {
    const WaitCase& c = GetParam();
    Time::timeScale = c.timeScale;
    int64_t resumedAt = -1;
    auto* owner = MakeWith<Counter>("Owner");
    owner->onUpdate = [&](Counter& self) {
        // Starting only on the first update keeps later frames from launching more sequences that
        // would overwrite resumedAt.
        if (self.updates == 1) self.StartCoroutine(WaitOnce(c.kind, c.seconds, &resumedAt));
    };
    Frames(10, 0.05f);
    EXPECT_EQ(resumedAt, c.resumedAt) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, Waits, ::testing::ValuesIn(kWaits));

using Sequences = EngineTest;

Sequence TwoSteps() {
    Mark("first step");
    co_await NextFrame{};
    Mark("second step");
}

// StartCoroutine runs the body up to its first wait before it returns, so the first mark is there
// without any frame. The handle counts as running until the body returns.
TEST_F(Sequences, FirstStepRunsInsideStartCoroutine) {
    auto* owner = MakeWith<Counter>("Owner");
    Coroutine c = owner->StartCoroutine(TwoSteps());
    EXPECT_EQ(Calls(), Calls_t{"first step"});
    EXPECT_TRUE(engine.scheduler().IsRunning(c));
    Frames(1);
    EXPECT_EQ(Calls(), (Calls_t{"first step", "second step"}));
    EXPECT_FALSE(engine.scheduler().IsRunning(c));
}

Sequence Child(bool wait) {
    Mark("child starts");
    // Ends without ever suspending, the case in which the parent must go on within the same call.
    if (!wait) co_return;
    co_await NextFrame{};
    co_await NextFrame{};
    Mark("child ends in frame " + std::to_string(Time::frameCount));
}

Sequence Parent(bool childWaits) {
    co_await Child(childWaits);
    Mark("parent goes on in frame " + std::to_string(Time::frameCount));
}

TEST_F(Sequences, NestedSequenceRunsAtOnceAndTheParentGoesOnWhenItEnds) {
    auto* owner = MakeWith<Counter>("Owner");
    owner->StartCoroutine(Parent(false));
    // No frame has run yet, so child and parent both finish inside StartCoroutine, in frame 0.
    EXPECT_EQ(Calls(), (Calls_t{"child starts", "parent goes on in frame 0"}));
    Calls().clear();
    owner->StartCoroutine(Parent(true));
    Frames(3);
    // The child starts in frame 0 and its two waits end in frames 1 and 2. The parent goes on in
    // frame 2 as well, with no extra frame lost on the way back.
    EXPECT_EQ(Calls(), (Calls_t{"child starts", "child ends in frame 2", "parent goes on in frame 2"}));
}

Sequence EndOfFrameTwice(int64_t* first, int64_t* second) {
    co_await EndOfFrame{};
    *first = Time::frameCount;
    co_await EndOfFrame{};
    *second = Time::frameCount;
}

// The second wait begins during the end of frame 1. It must not be served in that same pass, so it
// resumes at the end of frame 2.
TEST_F(Sequences, EndOfFrameAwaitedAtTheEndOfAFrameWaitsForTheNextOne) {
    auto* owner = MakeWith<Counter>("Owner");
    int64_t first = -1, second = -1;
    owner->onUpdate = [&](Counter& self) {
        if (self.updates == 1) self.StartCoroutine(EndOfFrameTwice(&first, &second));
    };
    Frames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

struct StopCase {
    const char* what;
    // Gets both the owner and the handle, though only the StopCoroutine case needs the handle.
    std::function<void(Counter&, Coroutine)> stop;
};

const StopCase kStops[] = {
    {"StopCoroutine", [](Counter& o, Coroutine c) { o.StopCoroutine(c); }},
    {"StopAllCoroutines", [](Counter& o, Coroutine) { o.StopAllCoroutines(); }},
    {"hiding the owner's object (showing it again does not resume)",
     [](Counter& o, Coroutine) {
         o.gameObject().SetActive(false);
         o.gameObject().SetActive(true);
     }},
    {"hiding a parent of the owner", [](Counter& o, Coroutine) { o.transform().parent()->gameObject().SetActive(false); }},
    {"destroying the owner's object", [](Counter& o, Coroutine) { Destroy(&o.gameObject()); }},
    {"destroying the owner component", [](Counter& o, Coroutine) { Destroy(&o); }},
};

class Stops : public EngineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(Stops, EndTheSequenceAndFreeIt) {
    // The owner sits under a parent so that the case which hides a parent has one to hide.
    auto* owner = MakeWith<Counter>("Owner", &Make("Parent")->transform());
    int ticks = 0, alive = 0;
    Coroutine c = owner->StartCoroutine(Ticker(&ticks, &alive));
    Frames(2);
    // Started in frame 0, the ticker first counts in frame 1, so two frames give 2. Had it gone
    // on, the three frames after the stop would make it 5.
    ASSERT_EQ(ticks, 2);
    GetParam().stop(*owner, c);
    Frames(3);
    EXPECT_EQ(ticks, 2) << GetParam().what;
    EXPECT_EQ(alive, 0) << GetParam().what;
    // Asks the scheduler and not the owner, which some of the cases have destroyed by now.
    EXPECT_FALSE(engine.scheduler().IsRunning(c));
}

INSTANTIATE_TEST_SUITE_P(Table, Stops, ::testing::ValuesIn(kStops));

// Disabling the component is not the same as hiding its object: hiding ends the sequences,
// disabling lets them tick on.
TEST_F(Sequences, DisablingTheOwnerDoesNotStopItsSequences) {
    auto* owner = MakeWith<Counter>("Owner");
    int ticks = 0, alive = 0;
    owner->StartCoroutine(Ticker(&ticks, &alive));
    owner->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(ticks, 2);
    owner->StopAllCoroutines();  // the sequence points at this test's locals
    EXPECT_EQ(alive, 0);
}

TEST_F(Sequences, StartingOnAHiddenObjectIsAnErrorAndStartsNothing) {
    auto* owner = MakeWith<Counter>("Owner");
    owner->gameObject().SetActive(false);
    int ticks = 0, alive = 0;
    Coroutine c = owner->StartCoroutine(Ticker(&ticks, &alive));
    // A refused start gives a handle that tests false. The guard count of 0 shows that no sequence
    // frame is left over.
    EXPECT_FALSE(c);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(Errors(), 1u);
}

// Sequences that end themselves from inside a step: the frame must not be freed
// while it is still running.
Sequence StopsItself(Counter* owner, int* alive, int how) {
    Alive guard(alive);
    co_await NextFrame{};
    Mark("before");
    if (how == 0) owner->StopAllCoroutines();
    if (how == 1) Destroy(owner);
    if (how == 2) Destroy(&owner->gameObject());
    if (how == 3) owner->gameObject().SetActive(false);
    // The step in progress still runs on to this wait, even though its owner was stopped,
    // destroyed or hidden above. It is never resumed from here, so "after" is not marked.
    co_await NextFrame{};
    Mark("after");
}

TEST_F(Sequences, ASequenceMayStopOrDestroyItsOwnOwner) {
    for (int how = 0; how < 4; ++how) {
        Calls().clear();
        // Each pass makes a new owner, since some of the cases destroy or hide theirs.
        auto* owner = MakeWith<Counter>("Owner");
        int alive = 0;
        owner->StartCoroutine(StopsItself(owner, &alive, how));
        Frames(3);
        EXPECT_EQ(Calls(), Calls_t{"before"}) << "case " << how;
        EXPECT_EQ(alive, 0) << "case " << how;
    }
}

Sequence StopsTheOther(Counter* owner, Coroutine* other) {
    co_await NextFrame{};
    owner->StopCoroutine(*other);
    Mark("stopped the other");
}

TEST_F(Sequences, ASequenceMayStopAnotherOne) {
    auto* owner = MakeWith<Counter>("Owner");
    int ticks = 0, alive = 0;
    Coroutine ticker = owner->StartCoroutine(Ticker(&ticks, &alive));
    owner->StartCoroutine(StopsTheOther(owner, &ticker));
    Frames(3);
    EXPECT_EQ(alive, 0);
    // Both resume in frame 1 in the order they were started: the ticker counts once, then the
    // other sequence stops it.
    EXPECT_EQ(ticks, 1);
}

Sequence AwaitsOperation(std::shared_ptr<AsyncOperation> op) {
    co_await op;
    Mark("operation done in frame " + std::to_string(Time::frameCount));
}

TEST_F(Sequences, AwaitsAnOperationUntilItIsDone) {
    auto* owner = MakeWith<Counter>("Owner");
    auto op = std::make_shared<AsyncOperation>();
    owner->StartCoroutine(AwaitsOperation(op));
    Frames(2);
    // Set between frames 2 and 3, so the waiting sequence notices it in frame 3.
    op->isDone = true;
    Frames(2);
    EXPECT_EQ(Calls(), Calls_t{"operation done in frame 3"});
}

Sequence Throws() {
    // The wait moves the throw out of StartCoroutine and into a later frame, where the scheduler
    // is the one resuming the sequence.
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

TEST_F(Sequences, AFailingSequenceIsReportedAndEnds) {
    auto* owner = MakeWith<Counter>("Owner");
    Coroutine c = owner->StartCoroutine(Throws());
    Frames(2);
    EXPECT_FALSE(engine.scheduler().IsRunning(c));
    EXPECT_EQ(Errors(), 1u);
    // The owner was updated in both frames, so the failure ends the sequence but not the frame or
    // the component.
    EXPECT_EQ(owner->updates, 2);
}

// ---- calls scheduled by name ----

using Invokes = EngineTest;

// The second request does not replace the first. After two frames game time has moved 0.10 s,
// short of 0.12; the third brings 0.15 and both calls run.
TEST_F(Invokes, SameNameTwiceQueuesTwoCallsInGameTime) {
    auto* c = MakeWith<Counter>("Target");
    c->Invoke("Ping", 0.12f);
    c->Invoke("Ping", 0.12f);
    EXPECT_TRUE(c->IsInvoking("Ping"));
    Frames(2, 0.05f);
    EXPECT_EQ(c->pings, 0);
    Frames(1, 0.05f);
    EXPECT_EQ(c->pings, 2);
    EXPECT_FALSE(c->IsInvoking("Ping"));
}

TEST_F(Invokes, RepeatingUntilCancelled) {
    auto* c = MakeWith<Counter>("Target");
    // The first number is the delay before the first call, the second the time between calls. The
    // fourth call, due at 0.42, would need frame 9, one more than is run.
    c->InvokeRepeating("Ping", 0.12f, 0.1f);
    Frames(8, 0.05f);  // due at 0.12, 0.22, 0.32: frames 3, 5, 7
    EXPECT_EQ(c->pings, 3);
    c->CancelInvoke("Ping");
    EXPECT_FALSE(c->IsInvoking("Ping"));
    Frames(10, 0.05f);
    EXPECT_EQ(c->pings, 3);
}

TEST_F(Invokes, TimeScaleZeroHoldsThem) {
    auto* c = MakeWith<Counter>("Target");
    Time::timeScale = 0;
    c->Invoke("Ping", 0.1f);
    // A full second of real time passes against a delay of 0.1, but game time stands still, so the
    // call stays queued.
    Frames(20, 0.05f);
    EXPECT_EQ(c->pings, 0);
    EXPECT_TRUE(c->IsInvoking());
}

TEST_F(Invokes, HidingDoesNotCancelDestroyingDoes) {
    auto* hidden = MakeWith<Counter>("Hidden");
    auto* doomed = MakeWith<Counter>("Doomed");
    int doomedPings = 0;
    hidden->Invoke("Ping", 0.1f);
    doomed->InvokeRepeating("Ping", 0.0f, 0.05f);
    hidden->gameObject().SetActive(false);
    Frames(1, 0.05f);
    // Read before the object is destroyed. The zero delay makes the first call fall in frame 1, so
    // the count is 1.
    doomedPings = doomed->pings;
    Destroy(&doomed->gameObject());
    Frames(4, 0.05f);
    EXPECT_EQ(hidden->pings, 1);
    EXPECT_EQ(doomedPings, 1);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(Invokes, DestroyedComponentIsNoLongerInvoking) {
    auto* c = MakeWith<Counter>("Target");
    c->Invoke("Ping", 0.1f);
    Destroy(c);
    // No frame runs after Destroy: the queued call must be gone at once, not at the end of the
    // frame.
    EXPECT_FALSE(engine.scheduler().IsInvoking(*c));
}

// Covers a single and a repeating call under the same name; both must go.
TEST_F(Invokes, CancelInvokeWithoutNameCancelsAll) {
    auto* c = MakeWith<Counter>("Target");
    c->Invoke("Ping", 0.1f);
    c->InvokeRepeating("Ping", 0.1f, 0.1f);
    c->CancelInvoke();
    EXPECT_FALSE(c->IsInvoking());
    Frames(10, 0.05f);
    EXPECT_EQ(c->pings, 0);
}

TEST_F(Invokes, UnknownNameIsAnError) {
    auto* c = MakeWith<Counter>("Target");
    EXPECT_FALSE(engine.scheduler().Invoke(*c, "Pong", 0.1f));
    c->Invoke("Pong", 0.1f);
    EXPECT_FALSE(c->IsInvoking("Pong"));
    // Each of the two requests reports its own error. Stopping here on a mismatch also protects
    // the index into the log records below.
    ASSERT_EQ(Errors(), 2u);
    EXPECT_NE(Log::Records("error")[0]["text"].get<std::string>().find("\"Pong\""), std::string::npos);
}

}  // namespace
}  // namespace platform::test
