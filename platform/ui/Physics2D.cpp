/*
 * Tracks which 2D volumes overlap and reports the changes as callbacks. Step gathers the volumes,
 * tests their pairs against the stored contacts, queues notices, drops ended contacts and only
 * then delivers, so callbacks run when the contact list is settled. A pair that overlaps for three
 * steps and then parts gets Enter, Stay, Stay, Exit. EndContacts takes a shorter path for one
 * collider, removing its contacts and delivering the exits at once. Both share the one static
 * State.
 */
#include "platform/ui/Physics2D.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/Collision2D.h"
#include "platform/ui/Rigidbody2D.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

enum class Stage { Enter, Stay, Exit };

// One overlapping pair, kept between steps. The trigger flag is fixed when the contact begins, so
// later notices use the same kind of callback even if isTrigger changes meanwhile.
struct Contact {
    Ref<Collider2D> a, b;
    bool trigger = false;
    bool seen = false;
};

// The raw pointers serve the pair loop in Step, which finishes before callbacks run.
struct Volume {
    Collider2D* collider;
    Rigidbody2D* body;
    Shape2D shape;
};

// Holds Refs, since a callback for an earlier notice may remove a collider before this one is
// delivered.
struct Notice {
    Stage stage;
    Ref<Collider2D> a, b;
    bool trigger;
};

struct State {
    std::vector<Contact> contacts;
    std::vector<Volume> volumes;
    std::vector<Notice> notices;
};

State& S() {
    static State state;
    return state;
}

// The order of the two colliders does not matter, so a pair is found again even if the volumes are
// collected in another order.
bool SamePair(const Contact& c, const Collider2D* x, const Collider2D* y) {
    const Collider2D* a = c.a.get();
    const Collider2D* b = c.b.get();
    return (a == x && b == y) || (a == y && b == x);
}

Contact* FindContact(const Collider2D* x, const Collider2D* y) {
    for (Contact& c : S().contacts)
        if (SamePair(c, x, y)) return &c;
    return nullptr;
}

void Call(Component& c, Stage stage, Collider2D& other) {
    switch (stage) {
        case Stage::Enter: c.OnTriggerEnter2D(other); break;
        case Stage::Stay: c.OnTriggerStay2D(other); break;
        case Stage::Exit: c.OnTriggerExit2D(other); break;
    }
}

void Call(Component& c, Stage stage, Collision2D& collision) {
    switch (stage) {
        case Stage::Enter: c.OnCollisionEnter2D(collision); break;
        case Stage::Stay: c.OnCollisionStay2D(collision); break;
        case Stage::Exit: c.OnCollisionExit2D(collision); break;
    }
}

void NotifyObject(GameObject& object, Stage stage, bool trigger, Collider2D& self, Collider2D& other) {
    Collision2D collision{&other, &self, other.attachedRigidbody(), self.attachedRigidbody()};
    // Indexed, with the size read again on each pass, because a callback may add or remove
    // components.
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (trigger)
            Call(*c, stage, other);
        else
            Call(*c, stage, collision);
    }
}

// Tells one side: its collider's object, and its body's object when that is another one.
void NotifySide(Collider2D& self, Collider2D& other, Stage stage, bool trigger) {
    GameObject& own = self.gameObject();
    NotifyObject(own, stage, trigger, self, other);
    Rigidbody2D* body = self.attachedRigidbody();
    // A collider on a child object also reports to the object carrying its body; the comparison
    // avoids telling one object twice.
    if (body && &body->gameObject() != &own) NotifyObject(body->gameObject(), stage, trigger, self, other);
}

void Deliver(const Notice& n) {
    Collider2D* a = n.a.get();
    Collider2D* b = n.b.get();
    // A collider that is gone silences the notice for both sides.
    if (!a || !b) return;
    // A contact ended by a callback earlier in this frame sends nothing more.
    if (n.stage != Stage::Exit && !FindContact(a, b)) return;
    NotifySide(*a, *b, n.stage, n.trigger);
    // The Refs are read again because the first side's callbacks may have removed either collider.
    if ((a = n.a.get()) && (b = n.b.get())) NotifySide(*b, *a, n.stage, n.trigger);
}

void CollectVolumes(std::vector<Volume>& volumes) {
    volumes.clear();
    for (Collider2D* c : Collider2D::allColliders()) {
        Rigidbody2D* body = c->attachedRigidbody();
        // Volumes of an unsimulated body are left out, so their existing contacts go unseen and
        // end in this step.
        if (body && !body->simulated) continue;
        volumes.push_back({c, body, c->WorldShape()});
    }
}

// Refuses pairs with no body on either side, pairs sharing a body and pairs on one object, before
// the costlier shape test.
bool MayTouch(const Volume& x, const Volume& y) {
    if (!x.body && !y.body) return false;
    if (x.body && x.body == y.body) return false;
    return &x.collider->gameObject() != &y.collider->gameObject();
}

}  // namespace

void Physics2D::Step() {
    State& s = S();
    CollectVolumes(s.volumes);
    s.notices.clear();
    for (Contact& c : s.contacts) c.seen = false;
    for (size_t i = 0; i < s.volumes.size(); ++i)
        for (size_t j = i + 1; j < s.volumes.size(); ++j) {
            const Volume& x = s.volumes[i];
            const Volume& y = s.volumes[j];
            if (!MayTouch(x, y) || !Shape2D::Overlap(x.shape, y.shape)) continue;
            if (Contact* known = FindContact(x.collider, y.collider)) {
                known->seen = true;
                s.notices.push_back({Stage::Stay, known->a, known->b, known->trigger});
            } else {
                const bool trigger = x.collider->isTrigger || y.collider->isTrigger;
                // Stored as already seen, or the clean-up below would drop the new contact in the
                // same step.
                s.contacts.push_back({x.collider, y.collider, trigger, true});
                s.notices.push_back({Stage::Enter, x.collider, y.collider, trigger});
            }
        }
    for (const Contact& c : s.contacts)
        if (!c.seen) s.notices.push_back({Stage::Exit, c.a, c.b, c.trigger});
    // Erased after the exit notices have copied the Refs. Deliver therefore lets Exit through
    // without looking for a stored contact.
    s.contacts.erase(std::remove_if(s.contacts.begin(), s.contacts.end(), [](const Contact& c) { return !c.seen; }),
                     s.contacts.end());
    for (size_t i = 0; i < s.notices.size(); ++i) Deliver(s.notices[i]);
}

void Physics2D::EndContacts(Collider2D& collider) {
    // Collected in a local list first, because exit callbacks may end further contacts and change
    // the shared vector during the walk.
    std::vector<Notice> ended;
    auto& contacts = S().contacts;
    for (auto it = contacts.begin(); it != contacts.end();) {
        if (it->a.get() == &collider || it->b.get() == &collider) {
            ended.push_back({Stage::Exit, it->a, it->b, it->trigger});
            it = contacts.erase(it);
        } else {
            ++it;
        }
    }
    for (const Notice& n : ended) Deliver(n);
}

}  // namespace platform
