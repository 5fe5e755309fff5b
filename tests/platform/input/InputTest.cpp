/*
 * Feeds hand-written events to Input and checks what its queries answer frame by frame. A test
 * passes one frame's events to the fixture's Frame, which queues them and begins the frame; Input
 * then polls FrameQueue and updates its state. The recurring rule is that a press and its release
 * never show on the same frame: the release waits for the next one, and events behind it wait too.
 */
#include "platform/core/Log.h"
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <deque>

namespace platform {
namespace {

// Hands the events queued for each frame to Input, one frame per BeginFrame.
class FrameQueue : public InputSource {
public:
    std::deque<std::vector<InputEvent>> frames;
    void Poll(double, std::vector<InputEvent>& events) override {
        // With nothing queued the poll adds no events.
        if (frames.empty()) return;
        for (auto& e : frames.front()) events.push_back(e);
        frames.pop_front();
    }
};

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Input's state is static and shared by the whole process, so it is reset before and after
        // each test.
        Input::Reset();
        auto q = std::make_unique<FrameQueue>();
        // Input takes ownership of the queue on the next line; this plain pointer lets the test
        // keep filling it.
        queue = q.get();
        Input::SetSource(std::move(q));
    }
    void TearDown() override { Input::Reset(); }
    void Frame(std::vector<InputEvent> events = {}) {
        // An empty list is queued as well, so each frame uses up exactly one entry.
        queue->frames.push_back(std::move(events));
        Input::BeginFrame(0.0);
    }
    static InputEvent Down(float x, float y) { return InputEvent::Pointer(InputEvent::Kind::PointerDown, {x, y}); }
    static InputEvent Move(float x, float y) { return InputEvent::Pointer(InputEvent::Kind::PointerMove, {x, y}); }
    static InputEvent Up(float x, float y) { return InputEvent::Pointer(InputEvent::Kind::PointerUp, {x, y}); }
    FrameQueue* queue = nullptr;
};

// The expected answers of the three button queries on one frame.
struct Edges {
    bool down, held, up;
};

void ExpectButton(const Edges& e, int frame) {
    EXPECT_EQ(Input::GetMouseButtonDown(0), e.down) << "frame " << frame;
    EXPECT_EQ(Input::GetMouseButton(0), e.held) << "frame " << frame;
    EXPECT_EQ(Input::GetMouseButtonUp(0), e.up) << "frame " << frame;
}

TEST_F(InputTest, PressHoldReleaseShowOnTheirOwnFrames) {
    Frame({Down(10, 20)});
    ExpectButton({true, true, false}, 0);
    Frame();
    ExpectButton({false, true, false}, 1);
    Frame({Up(10, 20)});
    ExpectButton({false, false, true}, 2);
    Frame();
    ExpectButton({false, false, false}, 3);
}

TEST_F(InputTest, TapInsideOneFrameIsSeenDownThenUpOnTheNextFrame) {
    // Down, move and up all arrive before one frame: the release waits a frame.
    Frame({Down(10, 20), Move(30, 40), Up(30, 40), Down(50, 60)});
    ExpectButton({true, true, false}, 0);
    // The move is not held back: it applies on the press's frame, and the position stays there
    // until the second press arrives.
    EXPECT_EQ(Input::mousePosition(), Vector3(30, 40, 0));
    Frame();
    ExpectButton({false, false, true}, 1);
    Frame();
    ExpectButton({true, true, false}, 2);  // the second press, one frame later again
    EXPECT_EQ(Input::mousePosition(), Vector3(50, 60, 0));
}

TEST_F(InputTest, PointerMotionGivesAxesAndTouchPhases) {
    Frame({Down(100, 100)});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame({Move(130, 90)});
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);  // 30 px * 0.1
    // From y 100 to 90 is -10 px, times 0.1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10));
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Frame({Up(130, 90)});
    // A lifted touch is still listed on the frame it ends, and is gone on the next.
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, MisuseIsReportedAndReadsNeutral) {
    Log::SetCapture(true);
    // The error count below must start from zero.
    Log::ClearRecords();
    Frame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);  // no touch this frame
    EXPECT_FALSE(Input::GetMouseButton(7));
    // Two records for three odd reads: at least one of them returns its neutral value without an
    // error.
    EXPECT_EQ(Log::Records("error").size(), 2u);
    Log::SetCapture(false);
}

TEST_F(InputTest, KeysAndTypedTextFollowTheSameFrameRules) {
    using K = InputEvent::Kind;
    // The key goes down and up within one frame, so its release must move to the next frame just
    // as a pointer's does.
    Frame({InputEvent::Typed("hé"), InputEvent::Key(K::KeyDown, KeyCode::Escape),
           InputEvent::Key(K::KeyUp, KeyCode::Escape)});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_EQ(Input::inputString(), "hé");
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    // Typed text lasts for one frame only.
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(ParseKeyCode("F12"), KeyCode::F12);
    EXPECT_EQ(ParseKeyCode("Alpha7"), KeyCode::Alpha7);
    // An unknown name gives an empty result, not some default key.
    EXPECT_FALSE(ParseKeyCode("Hyper"));
}

}  // namespace
}  // namespace platform
