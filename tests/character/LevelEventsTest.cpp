// Scripted level events: what each ready-made action of an event volume does to the
// character, the camera or an object; the order of the volume's entry lists; the
// delayed list in game time (also when a fight starts the action); the companion's
// reaction to the action it ends and its look; the bridge breaking once; a helper
// that hides itself after a while; the pointer turning a level object.
#include "LimbScene.h"

#include "character/BreakBridge.h"
#include "character/GFCharacter.h"
#include "character/GetUpPointHolder.h"
#include "character/LevelEventHelpers.h"
#include "character/MouseRotator.h"
#include "character/TriggerEvent.h"
#include "platform/animation/SpinAndBob.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/Objects.h"

#include <functional>

namespace game::test {
namespace {

using platform::Vector3;

// A fighter lying in a volume, as combat's fighter answers a get-up point.
class LyingFighter : public platform::MonoBehaviour, public GetUpPointHolder {
public:
    // Counts the calls, so a test can tell one get-up point from none or from several.
    int getUpNumber = 0;
    void AddGetUpPoint() override { ++getUpNumber; }
};

// The members are public because the table's lambdas take a plain LevelEventsTest&. C++ does not
// let a derived test class reach protected members through a reference to its base, so the
// inherited ones are re-exported here as well.
class LevelEventsTest : public LimbSceneTest {
public:
    // The table of actions reaches the scene through the fixture.
    using LimbSceneTest::control;
    using LimbSceneTest::hero;
    using LimbSceneTest::level;
    using LimbSceneTest::look;
    using CharacterTest::Frame;
    using CharacterTest::Frames;

    LevelEventsTest() {
        volume = platform::GameObject::Create("EventVolume");
        events = volume->AddComponent<TriggerEvent>();
        Frame();  // its first frame finds the character
    }
    // Counts real frames at 60 a second, not game time, so a caller divides by the time scale when
    // it means game seconds. Adding 0.5 rounds to the nearest frame: a product just under 294
    // still gives 294 and not 293.
    void Wait(float seconds) { Frames(int(seconds * 60.0f + 0.5f)); }
    platform::Animator& Anim() const { return *control->playerAnimator; }
    platform::Rigidbody& Body() const { return *hero->GetComponent<platform::Rigidbody>(); }
    // During a transition the old state is still the current one and the target is only the next,
    // so either counts as being in the state.
    bool InState(const char* state) const {
        return Anim().GetCurrentAnimatorStateInfo(0).IsName(state) || Anim().GetNextAnimatorStateInfo(0).IsName(state);
    }
    platform::GameObject* Marker(const char* name, Vector3 at, float yaw = 0.0f) {
        platform::GameObject* o = platform::GameObject::Create(name);
        o->transform().SetPosition(at);
        o->transform().SetEulerAngles({0, yaw, 0});
        return o;
    }

    platform::GameObject* volume = nullptr;
    TriggerEvent* events = nullptr;
};

// One row of the action table. The name is both the trace label and the method looked up on the
// volume; `arg` runs just before the call and `expect` just after it.
struct ActionCase {
    const char* name;
    std::function<platform::MethodArg(LevelEventsTest&)> arg;  // set up, and the call's argument
    std::function<void(LevelEventsTest&)> expect;
};

// The rows share one scene and run from top to bottom, so what one leaves behind is there for the
// next. SetNPCPos moves the object that TurnNPCAngle_YAxis created, which fixes the order of those
// two. The three pointers live outside the table so that a row's set-up and its check see the same
// object.
TEST_F(LevelEventsTest, EachActionHasItsEffectOnTheCharacterTheCameraOrAnObject) {
    using platform::MethodArg;
    platform::GameObject* npc = nullptr;
    platform::GameObject* doomed = nullptr;
    LyingFighter* fighter = nullptr;
    const ActionCase cases[] = {
        {"changeGravity", [](auto&) { return MethodArg(false); },
         [](auto& t) { EXPECT_FALSE(t.Body().useGravity()); }},
        {"ResetCamera", [](auto& t) { t.level->cameraIndex = 7; t.look->target = nullptr; return MethodArg(0); },
         [](auto& t) {
             // The set-up spoiled both the index and the target, so each has to be written back by
             // the action itself.
             EXPECT_EQ(t.level->cameraIndex, 0);
             EXPECT_EQ(t.look->target.get(), t.look->targets[0].get());
         }},
        {"ResetCamFOV", [](auto&) { return MethodArg(42.0f); }, [](auto& t) { EXPECT_EQ(t.look->fovTarget, 42.0f); }},
        {"StopPlayer", [](auto&) { return MethodArg(); }, [](auto& t) { EXPECT_EQ(t.Anim().speed, 0.0f); }},
        {"ResumePlayer", [](auto& t) { t.Anim().speed = 0.0f; return MethodArg(); },
         [](auto& t) { EXPECT_EQ(t.Anim().speed, 1.0f); }},
        {"SetPlayAnimSpeed", [](auto&) { return MethodArg(0.5f); }, [](auto& t) { EXPECT_EQ(t.Anim().speed, 0.5f); }},
        {"PlayerWalkEnable", [](auto& t) { t.Anim().Play("Idle_I"); return MethodArg(); },
         [](auto& t) { t.Frames(2); EXPECT_TRUE(t.InState("Walking")); }},
        {"PlayerRunEnable", [](auto& t) { t.Anim().Play("Idle_I"); return MethodArg(); },
         [](auto& t) { t.Frames(2); EXPECT_TRUE(t.InState("Running")); }},
        {"PlayerIdle", [](auto& t) { t.Anim().Play("Running"); t.Anim().SetTrigger("StartRunning"); return MethodArg(); },
         [](auto& t) {
             // The set-up left the StartRunning trigger set. Two frames give a surviving trigger
             // the chance to pull the character out of idle again.
             t.Frames(2);
             EXPECT_TRUE(t.InState("Idle_I")) << "no run is left pending";
             EXPECT_FALSE(t.InState("Running"));
         }},
        {"SetPlayerAnimation", [](auto&) { return MethodArg(std::string("Victory")); },
         [](auto& t) { EXPECT_TRUE(t.InState("Victory")); }},
        {"SwitchTurnAxis", [](auto&) { return MethodArg(true); },
         [](auto& t) { EXPECT_EQ(t.Body().constraints(), platform::RigidbodyConstraints::FreezeRotationY); }},
        {"TurnPlayerAngle_Yaxis", [](auto&) { return MethodArg(90.0f); },
         [](auto& t) { EXPECT_NEAR(t.hero->transform().localEulerAngles().y, 90.0f, 1e-3f); }},
        {"SetPlayerScale", [](auto&) { return MethodArg(2.0f); },
         [](auto& t) { EXPECT_EQ(t.hero->transform().localScale(), Vector3(2, 2, 2)); }},
        {"SetPlayerPosition", [](auto& t) { return MethodArg(platform::Ref<platform::Object>(&t.Marker("Spot", {1, 0, 4}, 30)->transform())); },
         [](auto& t) {
             EXPECT_EQ(t.hero->transform().position(), Vector3(1, 0, 4));
             EXPECT_NEAR(t.hero->transform().eulerAngles().y, 30.0f, 1e-3f);
         }},
        {"DestroyGO", [&](auto& t) { doomed = t.Marker("Doomed", {}); return MethodArg(platform::Ref<platform::Object>(doomed)); },
         [&](auto& t) { t.Frame(); EXPECT_FALSE(platform::Ref<platform::GameObject>(doomed)); }},
        {"TurnNPCAngle_YAxis", [&](auto& t) { npc = t.Marker("Npc", {}); return MethodArg(platform::Ref<platform::Object>(&npc->transform())); },
         [&](auto&) { EXPECT_NEAR(npc->transform().localEulerAngles().y, 325.0f, 1e-3f); }},
        {"SetNPCPos", [&](auto& t) {
             // The volume's field says where to go and the argument says who goes, so the object
             // ends at the marker's position with its yaw of 45, not the 325 left by the row
             // above.
             t.events->NPCTransform = &t.Marker("NpcSpot", {3, 0, 2}, 45)->transform();
             return MethodArg(platform::Ref<platform::Object>(&npc->transform()));
         },
         [&](auto&) {
             EXPECT_EQ(npc->transform().position(), Vector3(3, 0, 2));
             EXPECT_NEAR(npc->transform().eulerAngles().y, 45.0f, 1e-3f);
         }},
        {"ChangeGetUpPoint", [&](auto& t) {
             platform::GameObject* lying = t.Marker("Fighter", {});
             fighter = lying->AddComponent<LyingFighter>();
             // This action takes no argument and finds the fighter through the collider the volume
             // last recorded. Setting it by hand stands in for an entry.
             t.events->col = lying->AddComponent<platform::SphereCollider>();
             return MethodArg();
         },
         [&](auto& t) {
             EXPECT_EQ(fighter->getUpNumber, 1);
             EXPECT_FALSE(t.volume->activeSelf()) << "the volume is used up";
         }},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // ChangeGetUpPoint switches the volume off, so each round turns it back on and a row may
        // follow that one.
        volume->SetActive(true);
        const MethodArg arg = c.arg(*this);
        // A failed call ends the whole test, because its check would judge an action that never
        // ran and later rows may build on it.
        ASSERT_TRUE(platform::CallMethod(*events, c.name, arg));
        c.expect(*this);
    }
}

TEST_F(LevelEventsTest, AnEntryRunsThePlayerThenTheAnyThenTheTagListInThatOrder) {
    std::string order;
    // All three lists are switched on together, so the string shows their order as well as which
    // of them ran.
    events->isTriggerEnterEvent = events->isAnyTriggerInvoke = events->isTagTriggerInvoke = true;
    events->triggerTag = "Player";
    events->triggerEnterEvent.AddListener([&] { order += "player "; });
    events->anyTriggerEvent.AddListener([&] { order += "any "; });
    events->tagTriggerEvent.AddListener([&] { order += "tag"; });
    platform::Collider& body = *hero->GetComponent<platform::Collider>();
    events->OnTriggerEnter(body);
    EXPECT_EQ(order, "player any tag");
    EXPECT_EQ(events->col.get(), &body);

    order.clear();
    // The same volume with the same switches now meets a collider without the player's tag. Only
    // the middle list answers, and its trailing space comes from the listener's text.
    events->OnTriggerEnter(*Target(IKType::rightHand).GetComponent<platform::Collider>());
    EXPECT_EQ(order, "any ") << "an untagged limb target is only any collider";
}

TEST_F(LevelEventsTest, AFightStartedActionRunsTheTasksDelayedEventsFiveGameSecondsLater) {
    platform::GameObject* starter = platform::GameObject::Create("Start");
    ActionIKTrigger* start = starter->AddComponent<ActionIKTrigger>();
    start->animStartIndex = 1;
    // This list is the only link the test makes between the started action and the volume holding
    // the delayed events.
    level->actionEnterTriggers = {volume};
    int fired = 0;
    events->delayEvent.AddListener([&] { ++fired; });
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        fired = 0;
        platform::Time::timeScale = scale;
        start->StartActionExternally();
        EXPECT_EQ(control->playerAnimator->GetInteger("Action"), 1);
        // The two waits bracket the five seconds. At scale 1 they run 294 and 12 frames; at 0.5
        // they run 588 and 24, twice the real time but the same 4.9 and 5.1 game seconds.
        Wait(4.9f / scale);
        EXPECT_EQ(fired, 0);
        Wait(0.2f / scale);
        EXPECT_EQ(fired, 1);
    }
    platform::Time::timeScale = 1.0f;
}

class CompanionTest : public LimbSceneTest {
protected:
    // The base constructor has already loaded the hero when the companion spawns. The frame lets
    // the companion start up before a test reads its animator or its look.
    CompanionTest() {
        friendObject = Spawn("characters/companion");
        companion = friendObject->GetComponent<GFCharacter>();
        Frame();
    }
    platform::GameObject& Look(const char* name) const {
        return friendObject->transform().Find(std::string("Pelvis/Spine/Chest/") + name)->gameObject();
    }
    platform::GameObject* friendObject = nullptr;
    GFCharacter* companion = nullptr;
};

TEST_F(CompanionTest, TheCompanionOfTheHeroWearsTheFemaleLookAndKeepsItWhenShownAgain) {
    EXPECT_EQ(companion->animator->GetInteger("Attack"), companion->startActionIndex);
    EXPECT_TRUE(Look("FemaleLook").activeSelf());
    EXPECT_FALSE(Look("MaleLook").activeSelf());
    // Hiding and showing sends the companion through being enabled again, and the extra frame
    // gives that a chance to change the look.
    friendObject->SetActive(false);
    friendObject->SetActive(true);
    Frame();
    EXPECT_TRUE(Look("FemaleLook").activeSelf());
    EXPECT_FALSE(Look("MaleLook").activeSelf());
}

TEST_F(CompanionTest, AnActionEndedOnTheCompanionMakesItReactAndWinsTheLevelTwoSecondsLater) {
    level->actionEndTriggers = {goal, friendObject};
    // One limb is enough here, so the right hand alone completes the action. The goal's collider
    // also has to be enabled, since the scene builds it switched off.
    Action().triggersRequiredToPerformAction = 1;
    Action().timeToSetNextTask = 10.0f;
    goal->GetComponent<platform::Collider>()->SetEnabled(true);
    HandOver({IKType::rightHand}, true);
    // The entry is delivered by hand and no frame follows it, so the checks see what the call
    // itself did. The mission panel is therefore checked as a scheduled call, not waited for.
    Action().OnTriggerEnter(*Target(IKType::rightHand).GetComponent<platform::Collider>());
    EXPECT_TRUE(friendObject->activeSelf()) << "the companion stays";
    EXPECT_FALSE(goal->activeSelf());
    EXPECT_EQ(companion->animator->GetInteger("Attack"), companion->endActionIndex);
    EXPECT_TRUE(companion->actionProp->activeSelf());
    EXPECT_TRUE(companion->EndParticles->activeSelf());
    EXPECT_TRUE(Action().IsInvoking("ShowMissionCompletePanal"));
}

TEST_F(LevelEventsTest, ABridgeBreaksOnceAndIsGoneTwoSecondsLater) {
    platform::GameObject* bridgeObject = platform::GameObject::Create("Bridge");
    auto* bridge = bridgeObject->AddComponent<BreakBridge>();
    bridge->centerPoint = &Marker("Centre", {0, 5, 0})->transform();
    std::vector<platform::Rigidbody*> pieces;
    // The planks sit two units either side of the centre, so the sign of a plank's z velocity
    // tells whether it flew outwards. Each starts kinematic with its spin disabled, which leaves
    // any change to the break.
    for (float z : {-2.0f, 2.0f}) {
        platform::GameObject* piece = platform::GameObject::Create("Plank", &bridgeObject->transform());
        piece->transform().SetPosition({0, 5, z});
        auto* body = piece->AddComponent<platform::Rigidbody>();
        body->SetKinematic(true);
        body->SetUseGravity(false);
        piece->AddComponent<platform::SpinAndBob>()->SetEnabled(false);
        bridge->pieces.push_back(body);
        pieces.push_back(body);
    }
    bridge->BreakPieces();
    std::vector<Vector3> thrown;
    for (auto* piece : pieces) {
        EXPECT_FALSE(piece->isKinematic());
        EXPECT_TRUE(piece->GetComponent<platform::SpinAndBob>()->enabled());
        thrown.push_back(piece->velocity());
    }
    EXPECT_LT(thrown[0].z, 0.0f);
    EXPECT_GT(thrown[1].z, 0.0f) << "each piece flies away from the centre";
    bridge->BreakPieces();
    // No frame runs between the two calls, so gravity cannot alter the velocities and an exact
    // comparison holds.
    for (size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(pieces[i]->velocity(), thrown[i]) << "no second throw";
    // The reference turns false once its object is destroyed, where the raw pointer would dangle.
    // The waits then bracket the two seconds at 1.9 and 2.1.
    platform::Ref<platform::GameObject> held(bridgeObject);
    Wait(1.9f);
    EXPECT_TRUE(held);
    Wait(0.2f);
    EXPECT_FALSE(held);
}

TEST_F(LevelEventsTest, AHelperHidesItselfOnlyInGameTimeAndOnlyAfterAFullDelaySinceShown) {
    platform::GameObject* sign = platform::GameObject::Create("Sign");
    sign->SetActive(false);
    // The component is added while the sign is hidden, so the delay is already 3 when the sign is
    // first shown.
    sign->AddComponent<DeactivateByTime>()->DeactivateTime = 3.0f;
    sign->SetActive(true);
    platform::Time::timeScale = 0.0f;
    Wait(5.0f);
    EXPECT_TRUE(sign->activeSelf()) << "a paused game hides nothing";
    platform::Time::timeScale = 1.0f;
    Wait(2.0f);
    // Without a cancel, the first hide would come one second into the second showing. The checks
    // fall at 2 and 3.1 seconds after that showing, either side of its own full delay.
    sign->SetActive(false);
    sign->SetActive(true);
    Wait(2.0f);
    EXPECT_TRUE(sign->activeSelf()) << "the earlier showing's hide was cancelled";
    Wait(1.1f);
    EXPECT_FALSE(sign->activeSelf());
}

TEST_F(LevelEventsTest, ThePointerTurnsAnObjectWithinItsRangeAndItStaysTurned) {
    MoveTo(100, 500);  // the pointer's way there is no turn of the board
    platform::GameObject* board = platform::GameObject::Create("Board");
    auto* rotator = board->AddComponent<MouseRotator>();
    rotator->rotationRange = {40.0f, 60.0f};
    Press(100, 500);
    // The pointer travels 1200 pixels sideways in small steps, far more than the range needs, so
    // the yaw target stops at 60 / 2 = 30. The height never changes, so the x angle stays at 0.
    for (int i = 0; i < 30; ++i) MoveTo(100.0f + 40.0f * float(i + 1), 500);
    Release(1300, 500);
    // A second without the pointer lets the board settle on its target and shows that releasing
    // does not turn it back. The board gets a looser tolerance than the target itself.
    Wait(1.0f);
    EXPECT_NEAR(rotator->m_TargetAngles.y, 30.0f, 1e-3f) << "clamped at half the range";
    EXPECT_NEAR(board->transform().localEulerAngles().y, 30.0f, 0.5f);
    EXPECT_NEAR(rotator->m_TargetAngles.x, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace game::test
