// Walking the open world and going in and out of it: the drag-anywhere joystick turns the
// character toward the drag and sets its speed by the drag's length (walk, then run, with
// the clip to match), release stops it, the world's bounds and buildings hold it, a touch on a button is
// no drag; the WORLD button enters the world, its close button shows a second after the
// start (cancelled by a reload before then) and leads back to the levels, and an open
// area's play button starts its meta level.
#include "tests/world/WorldFixture.h"
#include "character/Cameralook.h"
#include "platform/animation/Animator.h"
#include "platform/camera/Screen.h"
#include "world/WorldJoystick.h"

namespace game::test {
namespace {

using Kind = platform::InputEvent::Kind;
using platform::Vector2;
using platform::Vector3;

class WorldWalk : public WorldFixture {
protected:
    static Vector2 Centre() { return Vector2(platform::Screen::width * 0.5f, platform::Screen::height * 0.3f); }
    static WorldJoystick& Joystick() { return *platform::FindObjectOfType<WorldJoystick>(); }
    static Vector3 At() { return IKControll::instance->player->transform().position(); }
    static const platform::Animator& CharacterAnimator() {
        return *IKControll::instance->player->GetComponent<platform::Animator>();
    }
    void Drag(Vector2 by, float seconds) {
        Pointer(Kind::PointerDown, Centre());
        Frames(1);
        Pointer(Kind::PointerMove, Centre() + by);
        Run(seconds);
    }
    void Release() {
        Pointer(Kind::PointerUp, Centre());
        Frames(1);
    }
};

TEST_F(WorldWalk, TheDragSetsHeadingAndSpeedAndReleaseStopsTheCharacter) {
    struct Case {
        const char* what;
        Vector2 drag;
        Vector3 direction;  // on the ground, as the camera looks (screen up = away from it)
        bool runs;
    };
    const Case cases[] = {
        {"a long drag up runs away from the camera", {0, 400}, {0, 0, 1}, true},
        {"a short drag right walks to the right", {40, 0}, {1, 0, 0}, false},
        {"a long drag down-left runs toward the camera's left", {-300, -300}, {-0.7071f, 0, -0.7071f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshWorld();
        EnterWorld(0);
        const Vector3 from = At();
        Drag(c.drag, 1.0f);
        const Vector3 moved = At() - from;
        const Vector3 flat(moved.x, 0, moved.z);
        ASSERT_GT(flat.magnitude(), 0.5f);
        EXPECT_GT(Vector3::Dot(flat.normalized(), c.direction), 0.98f);
        const WorldJoystick& stick = Joystick();
        EXPECT_EQ(stick.speed() >= stick.runFrom, c.runs);
        EXPECT_NEAR(flat.magnitude(), stick.speed() * 1.0f, 0.25f);
        EXPECT_EQ(CharacterAnimator().GetFloat("WalkSpeed"), stick.speed());
        EXPECT_TRUE(IKControll::instance->playerJoystick->activeSelf());
        Run(0.5f);
        EXPECT_TRUE(CharacterAnimator().GetCurrentAnimatorStateInfo(0).IsName(c.runs ? "Running" : "Walking"));
        Release();
        const Vector3 stopped = At();
        Run(1.0f);
        EXPECT_LT((At() - stopped).magnitude(), 0.05f);
        EXPECT_EQ(stick.speed(), 0.0f);
        EXPECT_FALSE(IKControll::instance->playerJoystick->activeSelf());
        EXPECT_NEAR(At().y, 0.0f, 0.1f) << "on the ground";
    }
}

TEST_F(WorldWalk, TheWorldsBoundsHoldTheCharacter) {
    EnterWorld(0);
    Put(Vector3(19.0f, 0.0f, -19.0f));
    Drag(Vector2(300, -300), 3.0f);
    EXPECT_NEAR(At().x, Joystick().boundsMax.x, 0.01f);
    EXPECT_NEAR(At().z, Joystick().boundsMin.y, 0.01f);
}

TEST_F(WorldWalk, TheFountainStandsInTheWay) {
    EnterWorld(0);
    Put(Vector3(0.0f, 0.0f, -1.0f));
    Run(0.2f);
    Drag(Vector2(0, 400), 2.0f);  // straight at the plaza's fountain, 5 m ahead
    EXPECT_LT(At().z, 3.0f);
    EXPECT_GT(At().z, 1.0f);
}

TEST_F(WorldWalk, ATouchOnAButtonSteersNothing) {
    EnterWorld(0);
    const Vector3 from = At();
    Run(1.5f);
    const platform::GameObject& close = Find("WorldCloseButton");
    ASSERT_TRUE(close.activeSelf());
    const auto corners = platform::RectTransform::Find(close)->GetWorldCorners();
    const Vector2 onButton((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    Pointer(Kind::PointerDown, onButton);
    Frames(1);
    Pointer(Kind::PointerMove, onButton + Vector2(0, -300));
    Run(0.5f);
    EXPECT_FALSE(Joystick().dragging());
    EXPECT_LT((At() - from).magnitude(), 0.05f);
}

TEST_F(WorldWalk, TheCloseButtonShowsASecondAfterTheStartUnlessTheWorldReloadedBefore) {
    IKControll& game = EnterWorld(0);
    EXPECT_FALSE(game.WorldCloseButton->activeSelf());
    Run(0.5f);
    EXPECT_FALSE(game.WorldCloseButton->activeSelf());
    Run(0.7f);
    EXPECT_TRUE(game.WorldCloseButton->activeSelf());

    game.SwitchPlayerWorldMeta();  // the world loads again (a character bought): the button waits for the new start
    EXPECT_FALSE(game.WorldCloseButton->activeSelf());
    StartWalking();
    Run(0.5f);
    game.SwitchPlayerWorldMeta();  // a reload before the second is up cancels it
    Run(1.5f);
    EXPECT_FALSE(game.WorldCloseButton->activeSelf());
}

TEST_F(WorldWalk, TheWorldButtonEntersTheWorldAndTheCloseButtonLeadsBackToTheLevels) {
    SetStore(keys::BonusLevel, 1);
    IKControll& game = LoadMainMenu();
    Frames(2);
    ASSERT_FALSE(InWorld());
    Tap(Find("WorldButton"));
    Frames(2);
    ASSERT_TRUE(InWorld());
    EXPECT_TRUE(game.showWorld);
    EXPECT_TRUE(game.WorldMetaTutorial->activeSelf());
    StartWalking();
    Run(1.2f);
    Tap(Find("WorldCloseButton"));
    Frames(2);
    EXPECT_FALSE(InWorld());
    EXPECT_FALSE(game.showWorld);
    EXPECT_TRUE(game.StartGamePanal->activeSelf());
}

TEST_F(WorldWalk, AnOpenAreaOffersItsMetaLevelThroughThePlayButton) {
    SetStore(keys::World(0), 500);
    IKControll& game = EnterWorld(0);
    StandOn("Football Pitch", 0.5f);
    ASSERT_TRUE(game.PlayButtonWorldMeta->activeSelf());
    EXPECT_EQ(game.worldNameText->text, "Football Pitch");
    StepOff(0.5f);
    EXPECT_FALSE(game.PlayButtonWorldMeta->activeSelf());
    StandOn("Football Pitch", 0.5f);
    Tap(Find("PlayButton"));  // the football scene replaces the main scene, its controller with it
    EXPECT_EQ(Store(keys::MetaLevel), 0);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "FootBall");
}

}  // namespace
}  // namespace game::test
