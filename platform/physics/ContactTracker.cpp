/*
 * Turns one step's raw contacts into enter, stay and exit events. Update sets the last pairs
 * aside, Collect gathers trigger overlaps and manifold points as touches sorted by pair key, and
 * Compare walks both sorted lists side by side. Events refer to their points by index, so events()
 * and points() belong together and hold until the next Update. Forget takes a collider's pairs out
 * between steps, so the next comparison does not end them a second time.
 */
#include "platform/physics/ContactTracker.h"

#include "platform/physics/CollisionShapes.h"

#include <algorithm>

namespace platform {

namespace {

// The smaller id goes in the high half, so keys sort by a, then by b: (3, 7) becomes
// 0x0000000300000007. The casts through uint32_t stop a negative id from spreading its sign bits
// into the other half.
uint64_t KeyOf(int a, int b) { return (uint64_t(uint32_t(a)) << 32) | uint32_t(b); }
int FirstOf(uint64_t key) { return int(uint32_t(key >> 32)); }
int SecondOf(uint64_t key) { return int(uint32_t(key)); }

}  // namespace

void ContactTracker::Update(btDispatcher& dispatcher, const std::vector<TriggerTouch>& triggers) {
    // After the swap pairs_ holds the list from two steps back; Compare clears it, and its
    // capacity is used again.
    std::swap(previous_, pairs_);
    Collect(dispatcher, triggers);
    Compare();
}

void ContactTracker::Collect(btDispatcher& dispatcher, const std::vector<TriggerTouch>& triggers) {
    touches_.clear();
    for (const TriggerTouch& t : triggers) Add(t.a, t.b, true, nullptr);
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* body0 = manifold->getBody0();
        const btCollisionObject* body1 = manifold->getBody1();
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& cp = manifold->getContactPoint(p);
            // Touching: the shapes overlap, or the solver had to push there (a contact it caught
            // just before the overlap, or one resting a hair apart).
            if (cp.getDistance() > 0 && cp.getAppliedImpulse() <= 0) continue;
            const btVector3 mid = (cp.getPositionWorldOnA() + cp.getPositionWorldOnB()) * btScalar(0.5);
            // The normal points from body1 toward body0.
            const ContactPointData data{mid, cp.m_normalWorldOnB, cp.getAppliedImpulse(), cp.getDistance()};
            Add(ColliderIdAt(*body0, cp.m_index0), ColliderIdAt(*body1, cp.m_index1), false, &data);
        }
    }
    std::sort(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) {
        return x.key != y.key ? x.key < y.key : x.sequence < y.sequence;
    });
}

void ContactTracker::Add(int a, int b, bool trigger, const ContactPointData* data) {
    // Points without a collider and contacts of a collider with itself make no pair.
    if (a < 0 || b < 0 || a == b) return;
    ContactPointData point = data ? *data : ContactPointData();
    if (a > b) {
        std::swap(a, b);
        // The stored normal points from b toward a, so swapping the ids must also turn it round.
        point.normal = -point.normal;
    }
    touches_.push_back({KeyOf(a, b), int(touches_.size()), trigger, point});
}

void ContactTracker::Compare() {
    events_.clear();
    points_.clear();
    pairs_.clear();
    size_t prev = 0;
    size_t t = 0;
    while (t < touches_.size() || prev < previous_.size()) {
        // An exhausted list yields the largest key and so loses each comparison. No real pair
        // reaches it, because Add lets only non-negative ids through.
        const uint64_t curKey = t < touches_.size() ? touches_[t].key : UINT64_MAX;
        const uint64_t prevKey = prev < previous_.size() ? previous_[prev].key : UINT64_MAX;
        // With previous pairs (1,2), (1,3) and current pairs (1,3), (2,4), this emits Exit for
        // (1,2), then Stay for (1,3), then Enter for (2,4).
        if (prevKey < curKey) {
            Emit(previous_[prev++], ContactPhase::Exit, 0, 0);
            continue;
        }
        // Trigger touches were added first and have the lower sequence, so a pair found both ways
        // counts as a trigger pair.
        const Pair pair{curKey, touches_[t].trigger};
        const int first = int(points_.size());
        for (; t < touches_.size() && touches_[t].key == curKey; ++t)
            if (!touches_[t].trigger) points_.push_back(touches_[t].data);
        const int count = int(points_.size()) - first;
        pairs_.push_back(pair);
        if (prevKey != curKey) {
            Emit(pair, ContactPhase::Enter, first, count);
            continue;
        }
        // A pair that turned from trigger to solid (or back) ends and begins anew.
        const Pair old = previous_[prev++];
        if (old.trigger == pair.trigger) {
            Emit(pair, ContactPhase::Stay, first, count);
        } else {
            Emit(old, ContactPhase::Exit, 0, 0);
            Emit(pair, ContactPhase::Enter, first, count);
        }
    }
}

void ContactTracker::Emit(const Pair& pair, ContactPhase phase, int first, int count) {
    events_.push_back({FirstOf(pair.key), SecondOf(pair.key), pair.trigger, phase, first, count});
}

void ContactTracker::Forget(int colliderId, std::vector<ContactEvent>& exits) {
    auto gone = [&](const Pair& p) { return FirstOf(p.key) == colliderId || SecondOf(p.key) == colliderId; };
    for (const Pair& p : pairs_)
        if (gone(p)) exits.push_back({FirstOf(p.key), SecondOf(p.key), p.trigger, ContactPhase::Exit, 0, 0});
    // Erasing keeps the remaining pairs in order, which both the binary search in Touching and the
    // next Compare rely on.
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), gone), pairs_.end());
}

bool ContactTracker::Touching(int a, int b) const {
    const uint64_t key = a < b ? KeyOf(a, b) : KeyOf(b, a);
    // The comparison looks at the key alone, so the false given here also finds trigger pairs.
    return std::binary_search(pairs_.begin(), pairs_.end(), Pair{key, false},
                              [](const Pair& x, const Pair& y) { return x.key < y.key; });
}

}  // namespace platform
