// Multicast events changed while they are raised, and data-bound callback lists
// (persistent entries from scene data plus listeners added by code).
#include "EngineTest.h"

#include "platform/scene/SceneLoader.h"

#include <memory>

namespace platform::test {
namespace {

// One row of the table: subscribe fills a new event with handlers that write to the log, and
// expected is the whole log after both raises.
struct EventCase {
    const char* what;
    std::function<void(Event<int>&, Calls_t&)> subscribe;
    Calls_t expected;  // after raising with 1, then with 2
};

// The handler keeps the log by reference and the name by value, so the log must live as long as
// the event is raised. Name "B" raised with 2 writes "B2".
EventToken AddNamed(Event<int>& ev, Calls_t& log, const std::string& name) {
    return ev.Add([&log, name](int n) { log.push_back(name + std::to_string(n)); });
}

const EventCase kEvents[] = {
    {"a handler removes itself",
     [](Event<int>& ev, Calls_t& log) {
         // Add returns the token only after the handler has been made, so the handler holds a
         // shared slot that is filled in afterwards.
         auto self = std::make_shared<EventToken>();
         *self = ev.Add([&ev, &log, self](int n) {
             log.push_back("A" + std::to_string(n));
             // Removing the running handler must not make the raise skip the next one: B1 still
             // follows A1, and the second raise writes B2 alone.
             ev.Remove(*self);
         });
         AddNamed(ev, log, "B");
     },
     {"A1", "B1", "B2"}},
    {"a handler removes a later one before its turn",
     [](Event<int>& ev, Calls_t& log) {
         // A must be added before B to run first, yet it needs B's token. The shared slot is empty
         // at first and is filled once B exists.
         auto other = std::make_shared<EventToken>();
         ev.Add([&ev, &log, other](int n) {
             log.push_back("A" + std::to_string(n));
             // B loses its turn even in the raise under way, so B1 is missing. The second raise
             // passes the same token again, and removing a handler already gone must do nothing.
             ev.Remove(*other);
         });
         *other = AddNamed(ev, log, "B");
     },
     {"A1", "A2"}},
    {"a handler removes an earlier one",
     [](Event<int>& ev, Calls_t& log) {
         EventToken first = AddNamed(ev, log, "A");
         ev.Add([&ev, &log, first](int n) {
             log.push_back("B" + std::to_string(n));
             // A has already run when B removes it. If the raise walked by position and the list
             // closed up here, C would be passed over; C1 in the expected log rules that out.
             ev.Remove(first);
         });
         AddNamed(ev, log, "C");
     },
     {"A1", "B1", "C1", "B2", "C2"}},
    {"a handler added during a raise waits for the next one",
     [](Event<int>& ev, Calls_t& log) {
         // The flag is shared, so copies of the handler would still see one value. It limits the
         // adding to the first raise; otherwise A2 would add a second C.
         auto added = std::make_shared<bool>(false);
         ev.Add([&ev, &log, added](int n) {
             log.push_back("A" + std::to_string(n));
             if (!*added) AddNamed(ev, log, "C");
             *added = true;
         });
         AddNamed(ev, log, "B");
     },
     {"A1", "B1", "A2", "B2", "C2"}},
    {"a handler clears the event",
     [](Event<int>& ev, Calls_t& log) {
         ev.Add([&ev, &log](int n) {
             log.push_back("A" + std::to_string(n));
             // Clear takes effect within the raise: B does not get its turn, and the second raise
             // finds no handler.
             ev.Clear();
         });
         AddNamed(ev, log, "B");
     },
     {"A1"}},
    {"a handler raises the event again",
     [](Event<int>& ev, Calls_t& log) {
         ev.Add([&ev, &log](int n) {
             log.push_back("A" + std::to_string(n));
             // The inner raise runs to its end before the outer one goes on, hence A1, A10, B10,
             // B1. The check for 1 stops the inner raise from raising again.
             if (n == 1) ev.Invoke(10);
         });
         AddNamed(ev, log, "B");
     },
     {"A1", "A10", "B10", "B1", "A2", "B2"}},
};

class Events : public ::testing::TestWithParam<EventCase> {};

// Both raises use the same event, so changes made by handlers during the first one show in the
// second.
TEST_P(Events, RaiseWhileHandlersChange) {
    Event<int> ev;
    Calls_t log;
    GetParam().subscribe(ev, log);
    ev.Invoke(1);
    ev.Invoke(2);
    EXPECT_EQ(log, GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Table, Events, ::testing::ValuesIn(kEvents));

struct Listener {
    int calls = 0;
    void OnValue(int) { ++calls; }
};

// Both handlers use the same method, so the instance alone tells them apart.
TEST(EventMembers, RemoveByInstanceAndMethodTakesOnlyThatHandler) {
    Event<int> ev;
    Listener a, b;
    ev.Add(&a, &Listener::OnValue);
    ev.Add(&b, &Listener::OnValue);
    ev.Remove(&a, &Listener::OnValue);
    ev.Invoke(0);
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(b.calls, 1);
    EXPECT_EQ(ev.Count(), 1u);
}

// ---- callback lists ----

const char* const kButtonScene = R"({"objects": [
  {"id": "button", "name": "Button", "components": [{"type": "Holder", "onFire": [
     {"target": {"ref": "t/Holder"}, "method": "Add", "arg": 3},
     {"target": {"ref": "t/Holder"}, "method": "Say", "arg": "hi"},
     {"target": {"ref": "t/Holder"}, "method": "Fire"},
     {"target": {"ref": "lamp"}, "method": "SetActive", "arg": false},
     {"target": {"ref": "t/Holder"}, "method": "Toggle", "arg": "$value"}]}]},
  {"id": "t", "name": "Target", "components": [{"type": "Holder"}]},
  {"id": "lamp", "name": "Lamp"}]})";

// Builds the button scene in the active scene, shows it and then looks up the objects that the
// tests share. The pointers are plain lookups and own nothing.
class Callbacks : public EngineTest {
public:
    Callbacks() {
        BuiltScene built = SceneLoader::BuildSceneJson(nlohmann::json::parse(kButtonScene), "button.json",
                                                       engine.activeScene());
        built.Show();
        button = GameObject::Find("Button")->GetComponent<Holder>();
        target = GameObject::Find("Target")->GetComponent<Holder>();
        lamp = GameObject::Find("Lamp");
    }
    Holder* button = nullptr;
    Holder* target = nullptr;
    GameObject* lamp = nullptr;
};

TEST_F(Callbacks, PersistentEntriesRunInOrderThenRuntimeListeners) {
    ASSERT_EQ(button->onFire.GetPersistentEventCount(), 5);
    // Starts at -1 to tell a listener that never ran from one that ran before the Fire entry,
    // which would record 0.
    int firedWhenListenerRan = -1;
    button->onFire.AddListener([&] { firedWhenListenerRan = target->fired; });
    // The argument reaches the entry whose data says "$value", so Toggle receives true; Add, Say
    // and SetActive use the values stored in the scene data.
    button->onFire.Invoke(MethodArg{true});
    EXPECT_EQ(target->added, 3);
    EXPECT_EQ(target->said, "hi");
    EXPECT_EQ(target->fired, 1);
    EXPECT_TRUE(target->toggled);
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_EQ(firedWhenListenerRan, 1);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(Callbacks, RemovingListenersKeepsPersistentEntries) {
    int a = 0, b = 0;
    EventToken ta = button->onFire.AddListener([&] { ++a; });
    button->onFire.AddListener([&] { ++b; });
    button->onFire.RemoveListener(ta);
    button->onFire.Invoke();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    // Removes b, the one listener left. Fire has then run in both raises, so a count of 2 shows
    // that the persistent entries outlive both kinds of removal.
    button->onFire.RemoveAllListeners();
    button->onFire.Invoke();
    EXPECT_EQ(b, 1);
    EXPECT_EQ(target->fired, 2);
}

TEST_F(Callbacks, EntriesOfADestroyedTargetAreSkipped) {
    // Four of the five entries aim at this object. They are passed over without an error record,
    // and the lamp's entry still runs.
    Destroy(&target->gameObject());
    button->onFire.Invoke(MethodArg{true});
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(Callbacks, AddPersistentRefusesAMissingMethod) {
    CallbackList list;
    EXPECT_FALSE(list.AddPersistent(target, "Vanish"));
    // The method exists here, but 3 is not a true or false value, so the argument is what gets the
    // entry refused. A refused entry is not stored, which is why the count below is 1.
    EXPECT_FALSE(list.AddPersistent(lamp, "SetActive", MethodArg{3}));
    EXPECT_TRUE(list.AddPersistent(target, "Add", MethodArg{2}));
    list.Invoke();
    EXPECT_EQ(target->added, 2);
    EXPECT_EQ(list.GetPersistentEventCount(), 1);
}

}  // namespace
}  // namespace platform::test
