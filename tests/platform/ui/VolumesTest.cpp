/*
 * Drives contact callbacks between 2D volumes by placing objects and stepping frames, then
 * compares what ContactLog wrote. Box makes a volume without a body and Ball one with a
 * Rigidbody2D; a contact needs a simulated body on at least one side. Lines gather in the shared
 * EventLog until Take empties it, so an expectation covers the time since the previous Take. The
 * last test checks the overlap maths directly, without an engine.
 */
#include "UiTestScene.h"

#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/CircleCollider2D.h"
#include "platform/ui/Collision2D.h"
#include "platform/ui/Rigidbody2D.h"

namespace platform::test {
namespace {

// Logs "Name.TriggerEnter:Other", "Name.CollisionExit:Other", ...
class ContactLog : public MonoBehaviour {
public:
    void OnTriggerEnter2D(Collider2D& o) override { Note("TriggerEnter", o.gameObject()); }
    void OnTriggerStay2D(Collider2D& o) override { Note("TriggerStay", o.gameObject()); }
    void OnTriggerExit2D(Collider2D& o) override { Note("TriggerExit", o.gameObject()); }
    void OnCollisionEnter2D(Collision2D& c) override { Note("CollisionEnter", *c.gameObject()); }
    void OnCollisionExit2D(Collision2D& c) override { Note("CollisionExit", *c.gameObject()); }

private:
    // The receiver's name comes first: "Zone.TriggerEnter:Ball" is what Zone heard about Ball.
    void Note(const char* what, GameObject& other) {
        EventLog().push_back(gameObject().name + "." + what + ":" + other.name);
    }
};

class VolumesTest : public UiTest {
protected:
    GameObject& Box(const std::string& name, Vector3 at, Vector2 size, bool trigger) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->size = size;
        box->isTrigger = trigger;
        go->AddComponent<ContactLog>();
        return *go;
    }
    GameObject& Ball(const std::string& name, Vector3 at, float radius) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        go->AddComponent<CircleCollider2D>()->radius = radius;
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<ContactLog>();
        return *go;
    }
    std::vector<std::string> Take() { return std::exchange(EventLog(), {}); }
};

TEST_F(VolumesTest, ABodyEnteringStayingAndLeavingATrigger) {
    Box("Zone", {0, 0, 0}, {100, 100}, true);
    // The zone reaches x = 50 and the ball's near edge is at 200 - 20 = 180, so the first frame
    // finds no contact.
    GameObject& ball = Ball("Ball", {200, 0, 0}, 20);
    Frame();
    EXPECT_TRUE(Take().empty());
    ball.transform().SetPosition({65, 0, 0});  // 15 px into the zone's edge
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone.TriggerEnter:Ball", "Ball.TriggerEnter:Zone"}));
    // Nothing moved and the pair still overlaps, so this frame reports Stay instead of a second
    // Enter.
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone.TriggerStay:Ball", "Ball.TriggerStay:Zone"}));
    // The ball's near edge is now at 70 - 20 = 50, the zone's right edge itself.
    ball.transform().SetPosition({70, 0, 0});  // exactly touching is not overlapping
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone.TriggerExit:Ball", "Ball.TriggerExit:Zone"}));
}

TEST_F(VolumesTest, ARotatingNeedleMeetsTheSegmentsInTurn) {
    // Five thin segments fanned around a dial; a needle turning on the dial's centre.
    GameObject* dial = GameObject::Create("Dial");
    for (int i = 0; i < 5; ++i) {
        GameObject& seg = Box(std::to_string(i), {}, {20, 60}, true);
        seg.transform().SetParent(&dial->transform());
        // i = 0 gives 72, i = 2 gives 0 and i = 4 gives -72 degrees; a positive angle turns
        // counter-clockwise, towards the left.
        const float angle = 72.0f - 36.0f * float(i);  // from left-up to right-up
        seg.transform().SetLocalRotation(Quaternion::Euler(0, 0, angle));
        // Turning the offset by the same angle puts the centre 150 out along the segment's own
        // long axis: at 72 degrees, about (-143, 46).
        seg.transform().SetLocalPosition(Quaternion::Euler(0, 0, angle) * Vector3(0, 150, 0));
    }
    GameObject* needle = GameObject::Create("Needle");
    needle->AddComponent<Rigidbody2D>();
    GameObject* tip = GameObject::Create("Tip", &needle->transform());
    tip->transform().SetLocalPosition({0, 150, 0});
    tip->AddComponent<CircleCollider2D>()->radius = 5;
    needle->AddComponent<ContactLog>();  // gets its child volume's callbacks through the body
    std::vector<std::string> entered;
    // At radius 150 a 2 degree step moves the tip about 5 px, while a segment 20 wide and a tip of
    // radius 5 overlap across about 30 px, so no step can jump over a segment. At 80 degrees the
    // tip is some 21 px from the axis of segment 0 and so starts clear of it.
    for (float angle = 80; angle >= -80; angle -= 2) {
        needle->transform().SetRotation(Quaternion::Euler(0, 0, angle));
        Frame();
        // The segments log lines too, so only the needle's Enter lines are kept. The prefix is 20
        // characters long, and substr(20) leaves the segment's name.
        for (const std::string& e : Take())
            if (e.rfind("Needle.TriggerEnter:", 0) == 0) entered.push_back(e.substr(20));
    }
    EXPECT_EQ(entered, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
}

TEST_F(VolumesTest, SolidVolumesCollideAndDisablingEndsTheContact) {
    GameObject& pin = Box("Pin", {0, 0, 0}, {10, 10}, false);
    // The ball's lowest point is 8 - 5 = 3 and the pin's top is 5, so they overlap by 2 px.
    GameObject& pointer = Ball("Pointer", {0, 8, 0}, 5);
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Pin.CollisionEnter:Pointer", "Pointer.CollisionEnter:Pin"}));
    pin.GetComponent<BoxCollider2D>()->SetEnabled(false);  // at once, not at the next frame
    EXPECT_EQ(Take(), (std::vector<std::string>{"Pin.CollisionExit:Pointer", "Pointer.CollisionExit:Pin"}));
    // The exit was reported when the pin was disabled, and this frame must not repeat it.
    Frame();
    EXPECT_TRUE(Take().empty());
    pin.GetComponent<BoxCollider2D>()->SetEnabled(true);
    Frame();
    // Drops the new Enter lines so that the check after Destroy sees the exit alone.
    Take();
    Destroy(&pointer);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Pin.CollisionExit:Pointer"}));  // the destroyed side hears nothing
}

TEST_F(VolumesTest, VolumesWithoutABodyNeverMeet) {
    Box("A", {0, 0, 0}, {50, 50}, true);
    Box("B", {10, 0, 0}, {50, 50}, false);
    GameObject& ball = Ball("Ball", {500, 0, 0}, 5);
    // The ball will overlap both boxes at the origin, but a body that is not simulated counts as
    // none.
    ball.GetComponent<Rigidbody2D>()->simulated = false;
    ball.transform().SetPosition({0, 0, 0});
    Frame();
    EXPECT_TRUE(Take().empty());
}

TEST(Shape2DMaths, OverlapOfBoxesAndCircles) {
    struct Case {
        const char* what;
        Shape2D a, b;
        bool overlap;
    };
    // (d, d) has length 1, so the diamond's tip lies about 1.414 from its centre: from x = 2.5 it
    // stops at 1.086, short of the box edge at 1, and from 2.3 it reaches 0.886, inside.
    const float d = std::sqrt(0.5f);
    // A box is given as its centre and two half-axes. The circle at (1.6, 1.6) is 0.849 from the
    // corner (1, 1), beyond its radius of 0.8, although its x and y ranges both overlap the box's;
    // at (1.5, 1.5) the distance is 0.707.
    const Case cases[] = {
        {"boxes apart", Shape2D::Box({0, 0}, {1, 0}, {0, 1}), Shape2D::Box({2.5f, 0}, {1, 0}, {0, 1}), false},
        {"boxes overlapping", Shape2D::Box({0, 0}, {1, 0}, {0, 1}), Shape2D::Box({1.5f, 0.5f}, {1, 0}, {0, 1}), true},
        {"diamond's tip short of a box", Shape2D::Box({0, 0}, {1, 0}, {0, 1}),
         Shape2D::Box({2.5f, 0}, {d, d}, {-d, d}), false},
        {"diamond's tip inside a box", Shape2D::Box({0, 0}, {1, 0}, {0, 1}), Shape2D::Box({2.3f, 0}, {d, d}, {-d, d}),
         true},
        {"circle near a box corner", Shape2D::Box({0, 0}, {1, 0}, {0, 1}), Shape2D::Circle({1.6f, 1.6f}, 0.8f), false},
        {"circle over a box corner", Shape2D::Box({0, 0}, {1, 0}, {0, 1}), Shape2D::Circle({1.5f, 1.5f}, 0.8f), true},
        {"circle inside a box", Shape2D::Box({0, 0}, {3, 0}, {0, 3}), Shape2D::Circle({0, 0}, 0.5f), true},
        {"circles apart", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2.1f, 0}, 1), false},
        {"circles overlapping", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({1.9f, 0}, 1), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Shape2D::Overlap(c.a, c.b), c.overlap) << c.what;
        EXPECT_EQ(Shape2D::Overlap(c.b, c.a), c.overlap) << c.what << " (swapped)";
    }
}

}  // namespace
}  // namespace platform::test
