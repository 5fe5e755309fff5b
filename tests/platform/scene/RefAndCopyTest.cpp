// Weak references after destroys, and Instantiate's deep copy with references
// inside the copied tree remapped to the copy.
#include "EngineTest.h"

namespace platform::test {
namespace {

using Refs = EngineTest;

TEST_F(Refs, ReadEmptyFromTheMomentOfDestroy) {
    GameObject* go = Make("Box");
    auto* holder = go->AddComponent<Holder>();
    GameObject* child = Make("Lid", &go->transform());
    // One ref for each kind of thing that goes with the object: the object itself, a component,
    // its transform and a child.
    Ref<GameObject> obj = go;
    Ref<Holder> comp = holder;
    Ref<Transform> t = &go->transform();
    Ref<GameObject> kid = child;
    // The refs below are checked before a frame has run, so emptiness cannot depend on the memory
    // being freed.
    Destroy(go);
    EXPECT_FALSE(obj);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(t);
    EXPECT_FALSE(kid);
    EXPECT_TRUE(obj == nullptr);
    // Lets the delayed destruction finish, so the next object may reuse a slot that the old
    // handles still name.
    Frames(1);
    GameObject* next = Make("Next");  // may take a freed slot: old handles stay empty
    next->AddComponent<Holder>();
    EXPECT_FALSE(obj);
    EXPECT_FALSE(comp);
}

TEST_F(Refs, ADestroyedComponentReadsEmptyWhileItsObjectLives) {
    GameObject* go = Make("Box");
    auto* first = go->AddComponent<Holder>();
    auto* second = go->AddComponent<Holder>();
    Ref<Holder> ref = first;
    Destroy(first);
    EXPECT_FALSE(ref);
    // Lookups pass over the destroyed component at once, while the raw component list is checked
    // after the frame that removes it.
    EXPECT_EQ(go->GetComponent<Holder>(), second);
    EXPECT_EQ(go->GetComponents<Holder>().size(), 1u);
    Frames(1);
    EXPECT_EQ(go->components().size(), 2u);  // the transform and the second holder
}

TEST_F(Refs, TransformCannotBeDestroyedAlone) {
    GameObject* go = Make("Box");
    // The request is refused with one error record, and the transform stays alive.
    Destroy(&go->transform());
    EXPECT_TRUE(Ref<Transform>(&go->transform()));
    EXPECT_EQ(Errors(), 1u);
}

TEST_F(Refs, DestroyInsideOnDisableOfTheSameObjectIsSafe) {
    auto* c = MakeWith<Counter>("Twice");
    struct Again : MonoBehaviour {
        // Runs inside the outer Destroy and asks for the same object again. The second request
        // must neither recurse without end nor free the object twice.
        void OnDisable() override { Destroy(&gameObject()); }
    };
    c->gameObject().AddComponent<Again>();
    Destroy(&c->gameObject());
    Frames(2);
    // Both the object and its record must be gone after the frames, although destruction was asked
    // for twice.
    EXPECT_EQ(engine.objects().size(), 0u);
}

// ---- copies ----

class Copies : public EngineTest {
public:
    // Hero (Holder -> Hand, Outside, [Hand, Hero], peer = Hand's Holder) / Hand (Holder).
    Copies() {
        // Made without a parent, so it lies outside hero's tree and references to it must not be
        // remapped.
        outside = Make("Outside");
        hero = Make("Hero");
        hand = Make("Hand", &hero->transform());
        hand->transform().SetLocalPosition({1, 2, 3});
        hand->tag = "Grip";
        hand->layer = 5;
        handHolder = hand->AddComponent<Holder>();
        handHolder->count = 9;
        holder = hero->AddComponent<Holder>();
        holder->count = 4;
        holder->text = "hero";
        holder->target = hand;
        holder->anchor = &outside->transform();
        holder->peer = handHolder;
        // Holds the three cases in a fixed order that the tests index: a child inside the tree,
        // the root itself and an object outside it.
        holder->targets = {hand, hero, outside};
        holder->numbers = {1, 2};
        // The target of a persistent entry is a reference as well and has to follow the copy like
        // the fields do.
        holder->onFire.AddPersistent(handHolder, "Fire");
        holder->fired = 7;  // not a registered field: not copied
    }
    // These have no initial values; the constructor sets all five before a test body runs.
    GameObject *outside, *hero, *hand;
    Holder *holder, *handHolder;
};

TEST_F(Copies, ReferencesInsideTheTemplatePointAtTheCopy) {
    GameObject* copy = Instantiate(*hero);
    auto* h = copy->GetComponent<Holder>();
    GameObject* copyHand = &copy->transform().GetChild(0)->gameObject();
    // Checked first, because if the copy shared the original hand, the comparisons below would
    // pass without anything having been remapped.
    ASSERT_NE(copyHand, hand);
    EXPECT_EQ(h->target.get(), copyHand);
    EXPECT_EQ(h->peer.get(), copyHand->GetComponent<Holder>());
    EXPECT_EQ(h->targets[0].get(), copyHand);
    EXPECT_EQ(h->targets[1].get(), copy);
    ASSERT_EQ(h->onFire.GetPersistentEventCount(), 1);
    EXPECT_EQ(h->onFire.persistent()[0].target.get(), copyHand->GetComponent<Holder>());
}

TEST_F(Copies, ReferencesOutsideTheTemplateStay) {
    GameObject* copy = Instantiate(*hero);
    auto* h = copy->GetComponent<Holder>();
    EXPECT_EQ(h->anchor.get(), &outside->transform());
    EXPECT_EQ(h->targets[2].get(), outside);
}

TEST_F(Copies, RegisteredFieldsAndObjectStateAreCopied) {
    // Moves the original in this test alone, to show that Instantiate without a position keeps the
    // original's.
    hero->transform().SetPosition({5, 0, 0});
    GameObject* copy = Instantiate(*hero);
    auto* h = copy->GetComponent<Holder>();
    EXPECT_EQ(h->count, 4);
    EXPECT_EQ(h->text, "hero");
    EXPECT_EQ(h->numbers, (std::vector<int>{1, 2}));
    // The original has 7 here. The field is not registered, so the copy keeps its starting value.
    EXPECT_EQ(h->fired, 0);
    GameObject& copyHand = copy->transform().GetChild(0)->gameObject();
    EXPECT_EQ(copyHand.name, "Hand");
    EXPECT_EQ(copyHand.tag, "Grip");
    EXPECT_EQ(copyHand.layer, 5);
    EXPECT_EQ(copyHand.GetComponent<Holder>()->count, 9);
    EXPECT_EQ(copyHand.transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->transform().position(), Vector3(5, 0, 0));
}

TEST_F(Copies, CopyIsIndependentOfTheOriginal) {
    // Outside was never moved, so this test cannot tell a world position from one relative to the
    // parent.
    GameObject* copy = Instantiate(*hero, Vector3(0, 0, 9), Quaternion::identity, &outside->transform());
    EXPECT_EQ(copy->transform().parent(), &outside->transform());
    EXPECT_EQ(copy->transform().position(), Vector3(0, 0, 9));
    // If the copy still referred into hero's tree, its refs would read empty after this.
    Destroy(hero);
    Frames(1);
    auto* h = copy->GetComponent<Holder>();
    EXPECT_TRUE(h->target);
    EXPECT_TRUE(h->peer);
}

TEST_F(Copies, ComponentInstantiateReturnsTheMatchingCopy) {
    // Given a component, Instantiate copies its object and returns the component there that
    // corresponds to it. The count of 9 marks it as the hand's, since hero's holder has 4.
    Holder* copy = Instantiate(*handHolder);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, handHolder);
    EXPECT_EQ(copy->count, 9);
}

TEST_F(Copies, HiddenTemplateChildrenAndDisabledComponentsStaySo) {
    hand->SetActive(false);
    holder->SetEnabled(false);
    GameObject* copy = Instantiate(*hero);
    // activeSelf reads the child's own flag, so the state of its parents plays no part in the
    // answer.
    EXPECT_FALSE(copy->transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_FALSE(copy->GetComponent<Holder>()->enabled());
}

}  // namespace
}  // namespace platform::test
