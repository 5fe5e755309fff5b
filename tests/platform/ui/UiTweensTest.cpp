/*
 * Runs tweens on a filled image, a canvas group and a rect, and checks them midway, at their end
 * and after their target is destroyed.
 */
#include "UiTestScene.h"

#include "platform/tween/TweenModule.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace platform::test {
namespace {

class UiTweensTest : public UiTest {
protected:
    UiTweensTest() { InstallTweens(engine); }
};

TEST_F(UiTweensTest, WidgetValuesReachTheirTargetsAndStopWithTheWidget) {
    GameObject* canvas = MakeCanvas();
    RectTransform& panel = MakeRect("Panel", *canvas, {200, 200});
    Image* image = panel.gameObject().AddComponent<Image>();
    image->type = Image::Type::Filled;
    CanvasGroup* group = panel.gameObject().AddComponent<CanvasGroup>();
    group->alpha = 0;
    UiTweens::FillAmount(*image, 0.25f, 0.5f);
    // Linear makes the halfway alpha 0.5 whatever the default ease is.
    UiTweens::Fade(*group, 1.0f, 0.5f).SetEase(Ease::Linear);
    UiTweens::AnchorPos(panel, {100, -50}, 0.5f);
    engine.RunFrames(15);  // a quarter second
    EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
    // 31 frames in all, one more than half a second takes, so rounding in the summed time cannot
    // leave a tween short.
    engine.RunFrames(16);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(panel.anchoredPosition(), Vector2(100, -50));

    UiTweens::ColorTo(*image, Color::red, 1.0f);
    engine.RunFrames(5);
    // Only 5 of the tween's 60 frames have run, so a count of zero below must come from the
    // destruction.
    Destroy(&panel.gameObject());
    engine.RunFrames(5);  // the tween stopped with its target and touched nothing
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace platform::test
