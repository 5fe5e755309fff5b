// The window's geometry and input translation, without opening a window.
#include "platform/window/SdlInput.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Checks pure arithmetic and event translation with fixed numbers, so no display is needed.
// Letterbox fits the largest area of the window's aspect into a framebuffer. GamePointFromWindow
// and SdlInput then use that area to turn window points or finger positions into game pixels.
// SdlInput needs SetGeometry before Handle, and queues what it accepts until Poll empties the
// queue.
TEST(Letterbox, KeepsThePortraitAreaCentred) {
    struct Case {
        int width, height;
        PixelRect expected;
    };
    // At 1000 x 960 the height decides: 960 * 9 / 16 = 540 wide, leaving (1000 - 540) / 2 = 230 on
    // each side. At 540 x 1200 the width decides: 960 high, with bars of 120.
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},     // exactly 9:16
        {1000, 960, {230, 0, 540, 960}},  // too wide: bars left and right
        {540, 1200, {0, 120, 540, 960}},  // too tall: bars above and below
        {0, 960, {0, 0, 0, 0}},           // minimised
    };
    for (const Case& c : cases) {
        PixelRect r = Letterbox(c.width, c.height, Window::kAspect);
        EXPECT_EQ(r.x, c.expected.x) << c.width << "x" << c.height;
        EXPECT_EQ(r.y, c.expected.y) << c.width << "x" << c.height;
        EXPECT_EQ(r.width, c.expected.width) << c.width << "x" << c.height;
        EXPECT_EQ(r.height, c.expected.height) << c.width << "x" << c.height;
    }
}

TEST(SdlInput, PointerLandsInGamePixelsFromTheBottomLeft) {
    // A 1000 x 960 window on a display with two pixels per point: the game
    // area is the centred 1080 x 1920 pixels of a 2000 x 1920 framebuffer.
    PixelRect fb{0, 0, 2000, 1920};
    PixelRect area = Letterbox(fb.width, fb.height, Window::kAspect);
    // The area starts at pixel (2000 - 1080) / 2 = 460, which is point 230. Window y runs down and
    // game y runs up, so the top edge gives 1920.
    Vector2 topLeft = GamePointFromWindow(float(area.x) / 2.0f, 0.0f, 2.0f, fb, area);
    EXPECT_TRUE(topLeft == Vector2(0, 1920));
    Vector2 centre = GamePointFromWindow(500.0f, 480.0f, 2.0f, fb, area);
    EXPECT_TRUE(centre == Vector2(540, 960));

    SdlInput input;
    input.SetGeometry(2.0f, fb, area);
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 500;
    down.button.y = 480;
    SDL_Event synthetic = down;
    synthetic.button.which = SDL_TOUCH_MOUSEID;  // already delivered as a finger
    EXPECT_TRUE(input.Handle(down));
    // Handle returns true for the synthetic click as well, yet only the real one reaches the
    // queue.
    EXPECT_TRUE(input.Handle(synthetic));
    std::vector<InputEvent> events;
    input.Poll(0.0, events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::PointerDown);
    EXPECT_EQ(events[0].button, 0);
    EXPECT_TRUE(events[0].position == Vector2(540, 960));
    events.clear();
    input.Poll(0.0, events);
    EXPECT_TRUE(events.empty());
}

TEST(SdlInput, KeysMapToTheGameNames) {
    EXPECT_EQ(KeyFromSdl(SDLK_a), KeyCode::A);
    EXPECT_EQ(KeyFromSdl(SDLK_7), KeyCode::Alpha7);
    EXPECT_EQ(KeyFromSdl(SDLK_ESCAPE), KeyCode::Escape);
    EXPECT_EQ(KeyFromSdl(SDLK_SPACE), KeyCode::Space);
    EXPECT_EQ(KeyFromSdl(SDLK_F1), KeyCode::F1);
    EXPECT_EQ(KeyFromSdl(SDLK_F12), KeyCode::F12);
    EXPECT_EQ(KeyFromSdl(SDLK_LEFT), KeyCode::LeftArrow);
    EXPECT_EQ(KeyFromSdl(SDLK_LSHIFT), KeyCode::LeftShift);
    EXPECT_EQ(KeyFromSdl(SDLK_CAPSLOCK), KeyCode::None);
}

TEST(SdlInput, OnlyTheFirstFingerIsThePointer) {
    PixelRect fb{0, 0, 540, 960};
    SdlInput input;
    input.SetGeometry(1.0f, fb, fb);
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    };
    // Finger positions are fractions of the window with y down: 0.5 * 540 = 270, and 0.25 * 960 =
    // 240 from the top is 720 from the bottom. Finger 2 comes and goes while finger 1 is held, so
    // it leaves no events.
    input.Handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f));
    input.Handle(finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f));
    input.Handle(finger(SDL_FINGERUP, 2, 0.1f, 0.1f));
    input.Handle(finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
    std::vector<InputEvent> events;
    input.Poll(0.0, events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::PointerDown);
    EXPECT_TRUE(events[0].position == Vector2(270, 720));
    EXPECT_EQ(events[1].kind, InputEvent::Kind::PointerUp);
    EXPECT_TRUE(events[1].position == Vector2(270, 480));
}

}  // namespace
}  // namespace platform
