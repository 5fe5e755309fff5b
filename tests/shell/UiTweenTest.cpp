// The screen tweens: each animates its property from its from value to its to value when
// shown, snaps back when hidden (and then never reports the opening done), animates back
// on Close with onClose at the end; DoFade ends its fade-in with the collapsible-banner
// request instead of onComplete; DoScale waits closeCallBackDelay before onClose; an
// unscaled tween runs on through a frozen game.
#include "tests/support/GameWorldFixture.h"

#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/DoFade.h"
#include "shell/DoImageFill.h"
#include "shell/DoMove.h"
#include "shell/DoRotate.h"
#include "shell/DoScale.h"
#include "shell/UiHelpers.h"

#include <functional>

using namespace game;
using platform::GameObject;
using platform::Vector3;

namespace {

// One row for each kind of tween, so that the same test bodies can run over all of them. add
// attaches the tween and what it animates, and read brings the animated property to a common scale
// of 0 (closed) to 1 (open), whatever its own unit.
struct Case {
    const char* name;
    // Adds the tween (animating 0 -> 1 of the value `read` gives) to a hidden element.
    std::function<UiTween*(GameObject&)> add;
    std::function<float(GameObject&)> read;
};

// The order matters: some tests take rows 0 and 4 by index and cast the tween to DoFade and
// DoScale, so a row inserted before them would make those casts wrong.
const Case kCases[] = {
    {"DoFade",
     [](GameObject& go) {
         go.AddComponent<platform::CanvasGroup>();
         auto* t = go.AddComponent<DoFade>();
         // With the switch on, the end of the fade-in raises the banner request that OpenedReports
         // counts for this row.
         t->canShowCollapsableBanner = true;
         return t;
     },
     [](GameObject& go) { return go.GetComponent<platform::CanvasGroup>()->alpha; }},
    {"DoImageFill",
     [](GameObject& go) {
         go.AddComponent<platform::Image>();
         return go.AddComponent<DoImageFill>();
     },
     [](GameObject& go) { return go.GetComponent<platform::Image>()->fillAmount(); }},
    {"DoMove",
     [](GameObject& go) {
         auto* t = go.AddComponent<DoMove>();
         // Only the end is set, and the start is expected to be 0. An x of 40 therefore reads as
         // 0.4, and the end as 1.
         t->to = Vector3(100, 0, 0);
         return t;
     },
     [](GameObject& go) { return platform::RectTransform::Find(go)->anchoredPosition3D().x / 100.0f; }},
    {"DoRotate",
     [](GameObject& go) {
         auto* t = go.AddComponent<DoRotate>();
         // The rotation is read in degrees around z, so 45 reads as 0.5 and the full 90 as 1.
         t->toRotation = Vector3(0, 0, 90);
         return t;
     },
     [](GameObject& go) { return go.transform().localEulerAngles().z / 90.0f; }},
    {"DoScale",
     [](GameObject& go) {
         auto* t = go.AddComponent<DoScale>();
         t->to = Vector3(1, 1, 1);
         return t;
     },
     [](GameObject& go) { return go.transform().localScale().x; }},
};

class UiTweenTest : public test::GameWorldFixture {
protected:
    UiTweenTest() {
        // The engine is built before the subscription because starting one resets the game's
        // statics. The listener captures this, so the destructor removes it.
        NewWorld();
        NewEngine();
        banners_ = DoFade::CollapsibleBannerWanted.Add([this] { ++bannerRequests; });
    }
    ~UiTweenTest() override { DoFade::CollapsibleBannerWanted.Remove(banners_); }

    // A hidden element carrying the case's tween, counting its callbacks.
    UiTween* Element(const Case& c) {
        GameObject* go = GameObject::Create(c.name);
        // The object is inactive before the tween is added, so the opening starts only when the
        // test shows the element, with the listeners already in place.
        go->SetActive(false);
        platform::RectTransform::Require(*go);
        UiTween* tween = c.add(*go);
        tween->onComplete.AddListener([this] { ++opened; });
        tween->onClose.AddListener([this] { ++closed; });
        // One fixture runs every row of a table test, so the counts start again with each element.
        opened = closed = bannerRequests = 0;
        return tween;
    }
    // What the end of an opening reports: onComplete, or DoFade's banner request.
    int OpenedReports(const Case& c) const { return std::string(c.name) == "DoFade" ? bannerRequests : opened; }

    int opened = 0, closed = 0, bannerRequests = 0;

private:
    platform::EventToken banners_;
};

TEST_F(UiTweenTest, ShowingPlaysTheOpeningOnceAndReportsItsEnd) {
    for (const Case& c : kCases) {
        UiTween* tween = Element(c);
        GameObject& go = tween->gameObject();
        go.SetActive(true);
        // No frame has run yet, so showing the element must itself put the property at its from
        // value.
        EXPECT_FLOAT_EQ(c.read(go), 0.0f) << c.name;
        // After 15 frames the tween must be under way, and the wide bounds leave room for
        // different easing curves. After 18 more, 0.55 seconds in all, it must have arrived.
        Run(0.25f);
        EXPECT_GT(c.read(go), 0.05f) << c.name;
        EXPECT_LT(c.read(go), 0.999f) << c.name;
        Run(0.3f);
        EXPECT_NEAR(c.read(go), 1.0f, 1e-4f) << c.name;
        EXPECT_EQ(OpenedReports(c), 1) << c.name;
        if (std::string(c.name) == "DoFade") {
            EXPECT_EQ(opened, 0) << "a fade-in ends with the banner only";
        }
    }
}

TEST_F(UiTweenTest, HidingMidwaySnapsBackAndTheHiddenScreenNeverReportsItOpened) {
    for (const Case& c : kCases) {
        UiTween* tween = Element(c);
        GameObject& go = tween->gameObject();
        go.SetActive(true);
        Run(0.2f);
        go.SetActive(false);
        // The snap back happens inside SetActive(false), before another frame runs.
        EXPECT_FLOAT_EQ(c.read(go), 0.0f) << c.name;
        // A second is longer than the whole opening, so a tween still running while hidden would
        // move the value or report its end here.
        Run(1.0f);
        EXPECT_FLOAT_EQ(c.read(go), 0.0f) << c.name;
        EXPECT_EQ(OpenedReports(c), 0) << c.name;
        // Shown again, it replays from the from value.
        go.SetActive(true);
        Run(0.6f);
        EXPECT_NEAR(c.read(go), 1.0f, 1e-4f) << c.name;
        // The count covers both showings, so 1 means that the interrupted opening reported nothing
        // and the replay reported once.
        EXPECT_EQ(OpenedReports(c), 1) << c.name;
    }
}

TEST_F(UiTweenTest, CloseAnimatesBackAndThenCallsOnClose) {
    for (const Case& c : kCases) {
        UiTween* tween = Element(c);
        GameObject& go = tween->gameObject();
        go.SetActive(true);
        Run(0.6f);
        tween->closeDelay = 0.2f;
        tween->Close();
        // Of these 0.3 seconds the delay takes 0.2, so only 0.1 of the closing animation has
        // played and the value is still above half. By 0.75 seconds it must be back at 0 with
        // onClose called once.
        Run(0.3f);
        EXPECT_GT(c.read(go), 0.5f) << c.name << ": still waiting its close delay";
        Run(0.45f);
        EXPECT_NEAR(c.read(go), 0.0f, 1e-4f) << c.name;
        EXPECT_EQ(closed, 1) << c.name;
        EXPECT_FALSE(tween->Animating()) << c.name;
    }
}

TEST_F(UiTweenTest, DoScaleCallsOnCloseItsCallBackDelayAfterShrinking) {
    UiTween* tween = Element(kCases[4]);
    // Shrinking has ended by 0.55 seconds after Close, but onClose has to wait one second more, so
    // it is missing at 0.55 and present at 1.55.
    static_cast<DoScale*>(tween)->closeCallBackDelay = 1.0f;
    tween->gameObject().SetActive(true);
    Run(0.6f);
    tween->Close();
    Run(0.55f);
    EXPECT_NEAR(tween->transform().localScale().x, 0.0f, 1e-4f);
    EXPECT_EQ(closed, 0);
    Run(1.0f);
    EXPECT_EQ(closed, 1);
}

TEST_F(UiTweenTest, AFadeWithoutTheBannerSwitchAsksForNoBanner) {
    UiTween* tween = Element(kCases[0]);
    // Element has switched the banner on for this row, so it is turned off before the element is
    // shown.
    static_cast<DoFade*>(tween)->canShowCollapsableBanner = false;
    tween->gameObject().SetActive(true);
    Run(0.6f);
    EXPECT_EQ(bannerRequests, 0);
}

TEST_F(UiTweenTest, AnUnscaledTweenRunsThroughAFrozenGame) {
    for (bool unscaled : {false, true}) {
        UiTween* tween = Element(kCases[4]);
        tween->unscaledTime = unscaled;
        // Time is frozen before the element is shown. In the same 36 frames the scaled tween stays
        // at 0 while the unscaled one reaches 1.
        platform::Time::timeScale = 0.0f;
        tween->gameObject().SetActive(true);
        Run(0.6f);
        EXPECT_FLOAT_EQ(tween->transform().localScale().x, unscaled ? 1.0f : 0.0f) << unscaled;
        platform::Time::timeScale = 1.0f;
    }
}

TEST_F(UiTweenTest, PointerEventsRelayPressAndRelease) {
    GameObject* go = GameObject::Create("Hold");
    auto* relay = go->AddComponent<UIPointerEvents>();
    int downs = 0, ups = 0;
    relay->onPointerDown.AddListener([&] { ++downs; });
    relay->onPointerUp.AddListener([&] { ++ups; });
    platform::PointerEventData data;
    // The handlers are called directly, without going through input, so the test covers only the
    // relay: the pressed state between the two calls and one event for each.
    relay->OnPointerDown(data);
    EXPECT_TRUE(relay->IsPressing());
    relay->OnPointerUp(data);
    EXPECT_FALSE(relay->IsPressing());
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

TEST_F(UiTweenTest, ACutOutImageDrawsWhereTheMaskIsNot) {
    GameObject* go = GameObject::Create("Hole");
    platform::RectTransform::Require(*go);
    auto* hole = go->AddComponent<CutOutMaskUI>();
    // The inverted stencil test appears only in the material used for rendering. The element's own
    // material must keep Always, so asking for the rendering material may not change it.
    EXPECT_EQ(hole->materialForRendering().stencilComp, platform::CompareFunction::NotEqual);
    EXPECT_EQ(hole->material.stencilComp, platform::CompareFunction::Always);
}

}  // namespace
