#pragma once
// Which colliders touch, step by step, read from the narrow phase: after each
// physics step every contact manifold with a point at distance <= 0 (or one the
// solver pushed on) makes its two colliders a touching pair (compound children
// count one by one), and so does every overlap the world's trigger test found.
// Both are measured at the poses the step started from. The pairs of this step
// are compared with the previous step's, giving enter / stay / exit events in
// a fixed order (by the colliders' ids), for triggers and solid contacts alike.
// Buffers keep their capacity, so a steady scene allocates nothing.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <vector>

namespace platform {

enum class ContactPhase : uint8_t { Enter, Stay, Exit };

// One contact point of a pair (a, b); the normal points from b toward a.
struct ContactPointData {
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};
    btScalar impulse = 0;     // the solver's impulse along the normal this step
    btScalar separation = 0;  // <= 0: penetration depth as a negative distance
};

// Two colliders, at least one of them a trigger, whose shapes overlap.
struct TriggerTouch {
    int a;
    int b;
};

struct ContactEvent {
    int a = -1;  // collider ids, a < b
    int b = -1;
    bool trigger = false;
    ContactPhase phase = ContactPhase::Enter;
    int firstPoint = 0;  // this step's points of the pair in points() (none for exits)
    int pointCount = 0;
};

class ContactTracker {
public:
    // Reads this step's touching pairs from the manifolds and trigger overlaps and fills events().
    void Update(btDispatcher& dispatcher, const std::vector<TriggerTouch>& triggers);
    const std::vector<ContactEvent>& events() const { return events_; }
    const std::vector<ContactPointData>& points() const { return points_; }

    // The collider left the world: its pairs end here. Appends one Exit event per
    // pair to `exits` and forgets them, so no later step reports them again.
    void Forget(int colliderId, std::vector<ContactEvent>& exits);
    // Whether the two colliders touched in the last step.
    bool Touching(int a, int b) const;
    size_t pairCount() const { return pairs_.size(); }

private:
    struct Touch {
        uint64_t key;
        int sequence;  // arrival order: ties keep it, so sorting is deterministic
        bool trigger;
        ContactPointData data;
    };
    struct Pair {
        uint64_t key;
        bool trigger;
    };
    void Collect(btDispatcher& dispatcher, const std::vector<TriggerTouch>& triggers);
    void Add(int a, int b, bool trigger, const ContactPointData* data);
    void Compare();
    void Emit(const Pair& pair, ContactPhase phase, int first, int count);

    std::vector<Touch> touches_;
    std::vector<Pair> pairs_;     // the last step's pairs, sorted
    std::vector<Pair> previous_;  // the step before, sorted
    std::vector<ContactEvent> events_;
    std::vector<ContactPointData> points_;
};

}  // namespace platform
