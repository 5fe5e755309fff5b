// The service overlay shows a full-screen ad with its close button and closes it
// when the pointer taps the button (not before the button is enabled).
#include "app/EngineSetup.h"
#include "app/ServiceOverlay.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

#include <gtest/gtest.h>

namespace {

using platform::ScriptedInput;

ScriptedInput::Step Tap(double t, ScriptedInput::Action action) {
    ScriptedInput::Step s;
    s.t = t;
    s.action = action;
    s.position = platform::Vector2(980, 1820);  // the close button, top right
    return s;
}

TEST(ServiceOverlay, TapOnCloseEndsTheAdOnlyOnceTheButtonWorks) {
    game::RegisterAllTypes();
    platform::Engine engine;
    game::InstallModules(engine);
    game::ServiceOverlay::Create();
    auto& overlay = platform::Services::adOverlay();
    overlay.Reset();
    overlay.SetAutoClose(false);
    std::optional<bool> closed;
    platform::AdOverlay::Ad ad;
    ad.sdk = "first";
    ad.format = platform::AdFormat::Rewarded;
    ad.length = 5.0;
    ad.closeDelay = 1.0;
    ad.onClose = [&](bool watched) { closed = watched; };
    ASSERT_TRUE(overlay.Open(ad));
    using A = ScriptedInput::Action;
    platform::Input::SetSource(std::make_unique<ScriptedInput>(std::vector<ScriptedInput::Step>{
        Tap(0.2, A::Down), Tap(0.3, A::Up),     // too early: the button is not enabled yet
        Tap(1.5, A::Down), Tap(1.6, A::Up)}));  // closes the ad early
    engine.RunFrames(60);
    EXPECT_FALSE(closed.has_value());
    EXPECT_TRUE(overlay.showing());
    engine.RunFrames(60);
    ASSERT_TRUE(closed.has_value());
    EXPECT_FALSE(*closed);  // closed before the end: a skip
    EXPECT_FALSE(overlay.showing());
    overlay.SetAutoClose(true);
}

}  // namespace
