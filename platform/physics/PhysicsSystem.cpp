/*
 * Keeps the Bullet world and the scene's components in step. Components attach and detach here;
 * colliders get an id, and changes mostly just mark things dirty. FixedStep then does the work in
 * a fixed order: rebuild dirty shapes and bodies, make missing joints, push transforms into
 * Bullet, step, pull poses back, drop broken joints and deliver contact callbacks. Callbacks may
 * detach components in mid-delivery, so events name colliders by id, ids are not reused until the
 * next step, and exits go through a queue.
 */
#include "platform/physics/PhysicsSystem.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionShapes.h"
#include "platform/physics/Joint.h"
#include "platform/physics/JointConstraints.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Guarded.h"

#include <algorithm>
#include <exception>

namespace platform {

namespace {

template <class T>
void EraseOne(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

// Counts ancestors: 0 for a root, 2 for a grandchild. SortBodies uses it to put parents before
// children.
int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
    return depth;
}

// Bullet gives an object a broadphase handle while it is in a world and clears it on removal, so
// the handle doubles as a membership flag.
bool InWorld(const btCollisionObject& o) { return o.getBroadphaseHandle() != nullptr; }

// Where a collider's own shape sits in the world: at its centre, turned with its object.
btTransform ColliderPlacement(const Collider& c) {
    return ToBullet(c.transform().TransformPoint(c.center()), c.transform().rotation());
}

// The pose of a compound part relative to its body's object (unscaled frame).
void PartPose(const Collider& part, const Transform& body, Vector3& position, Quaternion& rotation) {
    // Only the rotation and position of the body are undone, not its scale, because the shapes are
    // already built at world scale. For an unrotated body at x = 1 with scale 2 and a part centred
    // at world x = 3, the result is 2, not 1.
    const Quaternion inverse = Quaternion::Inverse(body.rotation());
    position = inverse * (part.transform().TransformPoint(part.center()) - body.position());
    rotation = inverse * part.transform().rotation();
}

Vector3 ReadGravity() {
    const Vector3 fallback(0, -9.81f, 0);
    const nlohmann::json* g = Settings::Find("physics.gravity");
    if (!g) return fallback;
    if (!g->is_array() || g->size() != 3 || !(*g)[0].is_number() || !(*g)[1].is_number() || !(*g)[2].is_number()) {
        // A malformed setting is logged and replaced as a whole, so a bad third number does not
        // leave the first two in force.
        Log::Error("settings: physics.gravity must be [x, y, z]; using the default");
        return fallback;
    }
    return Vector3((*g)[0].get<float>(), (*g)[1].get<float>(), (*g)[2].get<float>());
}

LayerMatrix ReadLayerMatrix() {
    const nlohmann::json* rows = Settings::Find("physics.layerCollisionMatrix");
    if (!rows) return LayerMatrix();
    try {
        return LayerMatrix::FromJson(*rows);
    } catch (const std::invalid_argument& e) {
        Log::Error(std::string("settings: physics.layerCollisionMatrix: ") + e.what() + "; every layer collides");
        return LayerMatrix();
    }
}

}  // namespace

PhysicsSystem& PhysicsSystem::Get() {
    static PhysicsSystem system;
    return system;
}

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<PhysicsWorld>()) {}

void PhysicsSystem::Reset() {
    // Attached components hold ids, shapes and constraints that belong to the present world;
    // replacing it under them would leave those dangling.
    if (!colliders_.empty() || !bodies_.empty() || !joints_.empty()) {
        Log::Error("physics installed while physics components are switched on; the world is kept");
        return;
    }
    world_ = std::make_unique<PhysicsWorld>();
    slots_.clear();
    freeIds_.clear();
    retiredIds_.clear();
    pending_.clear();
    // Body ids start at 1 because 0 means "not attached" on a Rigidbody and "no body" in an
    // object's tag.
    nextBodyId_ = 1;
    // Zero differs from any real step length, so the next Rebuild applies drag to the bodies
    // afresh.
    dragStep_ = 0.0f;
}

void PhysicsSystem::Configure() {
    SetGravity(ReadGravity());
    world_->SetLayers(ReadLayerMatrix());
    Physics::queriesHitTriggers = Settings::Get<bool>("physics.queriesHitTriggers", false);
    logContacts_ = Settings::Get<bool>("physics.logContacts", false);
}

void PhysicsSystem::SetGravity(const Vector3& gravity) {
    world_->SetGravity(ToBullet(gravity));
    // Bullet stores gravity per body too, so the attached bodies have to take up the new value
    // themselves.
    for (Rigidbody* rb : bodies_) rb->ApplyGravity();
}

Collider* PhysicsSystem::FindCollider(int id) const {
    // Null for a negative id, an id past the end, or a slot whose collider has detached.
    return id >= 0 && size_t(id) < slots_.size() ? slots_[size_t(id)] : nullptr;
}

// ---- registration ----

void PhysicsSystem::Attach(Collider& c) {
    if (c.id_ >= 0) return;
    int id;
    // The id freed last is reused first, and the table grows only when none is free. With three
    // slots and id 1 free, the next collider gets 1 and the one after it 3.
    if (!freeIds_.empty()) {
        id = freeIds_.back();
        freeIds_.pop_back();
    } else {
        id = int(slots_.size());
        slots_.push_back(nullptr);
    }
    slots_[size_t(id)] = &c;
    c.id_ = id;
    // No shape exists yet; the next Rebuild calls Host, which makes it and finds the body it
    // belongs to.
    c.dirty_ = true;
    colliders_.push_back(&c);
}

void PhysicsSystem::Detach(Collider& c) {
    if (c.id_ < 0) return;
    // Taken before Unhost clears c.body_, because the exit callbacks still have to reach the body
    // the collider was part of.
    Rigidbody* body = c.body_;
    Unhost(c);
    c.shape_.reset();
    exits_.clear();
    // Ends the collider's contacts and collects them as exits. The loop below needs both slots
    // still filled, so c's own slot is emptied after it.
    world_->contacts().Forget(c.id_, exits_);
    for (const ContactEvent& e : exits_) {
        if (EnterStillAhead(e.a, e.b)) continue;  // never announced: no exit either
        Collider* a = slots_[size_t(e.a)];
        Collider* b = slots_[size_t(e.b)];
        pending_.push_back({a, a == &c ? body : a->body_, b, b == &c ? body : b->body_, e.trigger});
    }
    slots_[size_t(c.id_)] = nullptr;
    // The id is parked rather than freed: events of the current step may still name it, and a
    // collider attached by a callback must not receive them in its place.
    retiredIds_.push_back(c.id_);
    c.id_ = -1;
    c.dirty_ = false;
    EraseOne(colliders_, &c);
    // During a delivery the exits just wait, and the FlushExits already running or still to come
    // sends them. Otherwise they go out now, with the flag raised so that a Detach made by one of
    // these callbacks queues its exits instead of starting a nested flush.
    if (!delivering_) {
        delivering_ = true;
        FlushExits();
        delivering_ = false;
    }
}

void PhysicsSystem::Attach(Rigidbody& rb) {
    if (rb.id_ != 0) return;
    rb.id_ = nextBodyId_++;
    rb.syncedParent_ = rb.transform().parent();
    bodies_.push_back(&rb);
    orderDirty_ = true;
    RebuildBody(rb);
    // Colliders below it may now belong to it.
    for (Collider* c : colliders_)
        if (c->transform().IsChildOf(rb.transform())) c->dirty_ = true;
}

void PhysicsSystem::Detach(Rigidbody& rb) {
    if (rb.id_ == 0) return;
    // Constraints refer to the Bullet body, so they go before it leaves the world. The joints stay
    // registered, and MakeJoints tries them again on later steps.
    for (Joint* j : joints_)
        if (j->heldA_ == &rb || j->heldB_ == &rb) Release(*j);
    if (InWorld(*rb.body_)) world_->Remove(*rb.body_);
    for (Collider* c : colliders_)
        if (c->body_ == &rb) {
            // The next Rebuild gives these colliders a new home: an attached body further up, or a
            // static object of their own.
            c->body_ = nullptr;
            c->dirty_ = true;
        }
    rb.parts_.clear();
    // The body must stop pointing at the compound before the next line frees it.
    rb.body_->setCollisionShape(&EmptyShape());
    rb.compound_.reset();
    EraseOne(bodies_, &rb);
    rb.id_ = 0;
}

void PhysicsSystem::Attach(Joint& j) {
    if (j.registered_) return;
    j.registered_ = true;
    joints_.push_back(&j);
}

void PhysicsSystem::Detach(Joint& j) {
    if (!j.registered_) return;
    Release(j);
    j.registered_ = false;
    EraseOne(joints_, &j);
    EraseOne(broken_, &j);
}

// The constraint leaves the world before it is destroyed. The rest pose is kept, so a constraint
// made again later holds the original pose, not wherever the bodies have drifted.
void PhysicsSystem::Release(Joint& j) {
    if (!j.constraint_) return;
    world_->RemoveConstraint(*j.constraint_);
    j.constraint_.reset();
    j.heldA_ = j.heldB_ = nullptr;
}

// Makes a change while the body is out of the world and puts it back only if it was in. This suits
// properties Bullet looks at when a body is added.
void PhysicsSystem::Rehome(Rigidbody& rb, const std::function<void()>& change) {
    const bool in = InWorld(*rb.body_);
    if (in) world_->Remove(*rb.body_);
    change();
    if (in) world_->AddBody(*rb.body_);
}

void PhysicsSystem::Teleport(Rigidbody& rb) {
    if (rb.id_ == 0) return;
    const Transform& t = rb.transform();
    // Recording the pose as already synced keeps PushPoses from treating it as another move. The
    // interpolation pose is set as well, so the jump is not taken for motion.
    rb.syncedPosition_ = t.position();
    rb.syncedRotation_ = t.rotation();
    const btTransform pose = ToBullet(rb.syncedPosition_ + rb.syncedRotation_ * rb.offset_, rb.syncedRotation_);
    rb.body_->setWorldTransform(pose);
    rb.body_->setInterpolationWorldTransform(pose);
    world_->UpdateBounds(*rb.body_);
}

// ---- one step ----

void PhysicsSystem::FixedStep() {
    // The last step's events have all been delivered by now, so the ids retired since then can be
    // handed out again.
    freeIds_.insert(freeIds_.end(), retiredIds_.begin(), retiredIds_.end());
    retiredIds_.clear();
    // Rebuild precedes MakeJoints because rebuilding a body releases its joints and may shift its
    // offset, which the joint frames depend on.
    Rebuild();
    MakeJoints();
    PushPoses();
    for (Joint* j : joints_)
        if (j->constraint_) j->BeforeStep(*j->constraint_);
    world_->Step(btScalar(Time::fixedDeltaTime));
    // Poses come back before Deliver, so callbacks see transforms where this step left them.
    PullPoses();
    BreakJoints();
    Deliver();
    if (drawer_) DrawDebug();
}

void PhysicsSystem::Rebuild() {
    // ApplyDrag takes the step length, so a changed fixedDeltaTime means doing it again for each
    // body.
    if (Time::fixedDeltaTime != dragStep_) {
        dragStep_ = Time::fixedDeltaTime;
        for (Rigidbody* rb : bodies_) rb->ApplyDrag(dragStep_);
    }
    // The marks flow downwards: this call sets dirty_ on colliders, Host turns that into
    // shapeDirty_ on bodies, and the last loop uses it up, all within one step.
    CheckColliders();
    for (size_t i = 0; i < colliders_.size(); ++i)
        if (colliders_[i]->dirty_) Host(*colliders_[i]);
    for (Rigidbody* rb : bodies_) {
        if (rb->shapeDirty_) RebuildBody(*rb);
        if (LayerOf(*rb->body_) != rb->gameObject().layer) {
            TagObject(*rb->body_, rb->gameObject().layer, rb->id_);
            world_->Refilter(*rb->body_);
        }
    }
}

// Rescaled colliders, compound parts moved on their body, objects moved to another layer.
void PhysicsSystem::CheckColliders() {
    for (Collider* c : colliders_) {
        const Vector3 scale = c->transform().lossyScale();
        if (scale.x != c->builtScale_.x || scale.y != c->builtScale_.y || scale.z != c->builtScale_.z)
            c->dirty_ = true;
        // Host will tag and place a dirty collider anew, so the checks below would be wasted on
        // it.
        if (c->dirty_) continue;
        if (c->object_ && LayerOf(*c->object_) != c->gameObject().layer) {
            TagObject(*c->object_, c->gameObject().layer, BodyOf(*c->object_));
            world_->Refilter(*c->object_);
        }
        // Only parts of a compound have a recorded pose. A trigger has its own object and is moved
        // by PushPoses instead.
        if (c->body_ && !c->object_ && c->body_->compound_) {
            Vector3 position;
            Quaternion rotation;
            PartPose(*c, c->body_->transform(), position, rotation);
            if (!(position == c->partPosition_) || !(rotation == c->partRotation_)) c->body_->shapeDirty_ = true;
        }
    }
}

void PhysicsSystem::Unhost(Collider& c) {
    // A static collider or trigger owns an object and just removes it. A solid part must leave its
    // body's list, and the body is rebuilt at once because Host and Detach free the part's shape
    // straight after this call.
    if (c.object_) {
        world_->Remove(*c.object_);
        c.object_.reset();
    } else if (c.body_) {
        EraseOne(c.body_->parts_, &c);
        RebuildBody(*c.body_);
    }
    c.body_ = nullptr;
}

void PhysicsSystem::Host(Collider& c) {
    Unhost(c);
    c.shape_.reset();
    c.dirty_ = false;
    c.builtScale_ = c.transform().lossyScale();
    c.shape_ = c.BuildShape(c.builtScale_);
    // With no shape the collider stays out of the world. Its dirty mark is already cleared and its
    // scale recorded, so the failure is not repeated each step but waits for the next change.
    if (!c.shape_) return;
    TagShape(*c.shape_, c.id_, c.material_.get());
    Rigidbody* rb = nullptr;
    // The search starts at the collider's own object and climbs, and the nearest attached body
    // wins. A body with id 0 is not attached and is passed over in favour of one higher up.
    for (Transform* t = &c.transform(); t && !rb; t = t->parent()) {
        rb = t->gameObject().GetComponent<Rigidbody>();
        if (rb && rb->id_ == 0) rb = nullptr;
    }
    c.body_ = rb;
    if (rb && !c.isTrigger_) {
        // The body is marked, not rebuilt, so several new parts are gathered into one rebuild at
        // the end of Rebuild.
        rb->parts_.push_back(&c);
        rb->shapeDirty_ = true;
        return;
    }
    // Its own object: a static collider, or a trigger riding on its body.
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(c.shape_.get());
    // An object riding on a body moves with it, hence kinematic rather than static. The
    // no-response flag below lets a trigger report overlaps without pushing anything.
    int flags = rb ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    TagObject(*object, c.gameObject().layer, rb ? rb->id_ : 0);
    object->setWorldTransform(ColliderPlacement(c));
    c.syncedPosition_ = c.transform().position();
    c.syncedRotation_ = c.transform().rotation();
    world_->AddObject(*object);
    c.object_ = std::move(object);
}

void PhysicsSystem::RebuildBody(Rigidbody& rb) {
    if (InWorld(*rb.body_)) world_->Remove(*rb.body_);
    // Joint frames were computed from the old offset, so they are dropped here and made again by
    // MakeJoints.
    for (Joint* j : joints_)
        if (j->heldA_ == &rb || j->heldB_ == &rb) Release(*j);
    const Transform& t = rb.transform();
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    btCollisionShape* shape = &EmptyShape();
    std::unique_ptr<btCompoundShape> compound;
    rb.offset_ = Vector3::zero;
    if (rb.parts_.size() == 1 && &rb.parts_[0]->gameObject() == &rb.gameObject()) {
        // One collider on the body's own object: its shape is the body's, the body frame at its centre.
        Collider& part = *rb.parts_[0];
        // For an unrotated body at y = 2 with scale 2 and a centre at y = 0.5, the centre lies at
        // world y = 3 and the offset is 1. Bullet then simulates the point at 3, and PullPoses
        // subtracts 1 to get the transform back.
        rb.offset_ = Quaternion::Inverse(rotation) * (t.TransformPoint(part.center()) - position);
        shape = part.shape_.get();
    } else if (!rb.parts_.empty()) {
        compound = std::make_unique<btCompoundShape>(true, int(rb.parts_.size()));
        for (Collider* part : rb.parts_) {
            PartPose(*part, t, part->partPosition_, part->partRotation_);
            compound->addChildShape(ToBullet(part->partPosition_, part->partRotation_), part->shape_.get());
        }
        shape = compound.get();
    }
    // The new shape is set before the old compound is freed by the assignment below, so the body
    // does not point at a dead shape in between.
    rb.body_->setCollisionShape(shape);
    rb.compound_ = std::move(compound);
    rb.ApplyMotion();
    rb.syncedPosition_ = position;
    rb.syncedRotation_ = rotation;
    const btTransform pose = ToBullet(position + rotation * rb.offset_, rotation);
    rb.body_->setWorldTransform(pose);
    rb.body_->setInterpolationWorldTransform(pose);
    TagObject(*rb.body_, rb.gameObject().layer, rb.id_);
    world_->AddBody(*rb.body_);
    // Comes after AddBody because Bullet writes the world's gravity into a dynamic body as it is
    // added, which would overwrite the body's own setting.
    rb.ApplyGravity();
    rb.shapeDirty_ = false;
}

void PhysicsSystem::SortBodies() {
    // Parents must come first in PullPoses: moving a parent carries its children along, so a
    // child's pose has to be written after it. The stable sort keeps attach order among bodies of
    // equal depth.
    std::stable_sort(bodies_.begin(), bodies_.end(), [](const Rigidbody* x, const Rigidbody* y) {
        return Depth(x->transform()) < Depth(y->transform());
    });
    orderDirty_ = false;
}

void PhysicsSystem::MakeJoints() {
    for (Joint* j : joints_) {
        if (j->constraint_) continue;
        Rigidbody* a = j->GetComponent<Rigidbody>();
        Rigidbody* b = j->connectedBody_.get();
        // A joint that can't be made yet is skipped and tried again next step. An empty b is fine
        // and means the world; a b that is switched off means waiting.
        if (!a || a->id_ == 0 || (b && b->id_ == 0) || a == b) continue;
        // The rest pose is taken once, and again only when the joint changes between holding to a
        // body and holding to the world.
        if (!j->restTaken_ || j->restWithBody_ != (b != nullptr)) TakeRest(*j, *a, b);
        // Rest positions are measured from the transform, but Bullet wants them from the body's
        // origin, offset_ away. A rest point at y = 1 on a body with offset y = 0.5 becomes 0.5.
        const btTransform frameA = ToBullet(j->restPositionA_ - a->offset_, j->restRotationA_);
        const btTransform frameB =
            ToBullet(b ? j->restPositionB_ - b->offset_ : j->restPositionB_, j->restRotationB_);
        j->constraint_ =
            j->MakeConstraint(*a->body_, b ? *b->body_ : btTypedConstraint::getFixedBody(), frameA, frameB);
        // Bullet's breaking threshold is an impulse, hence the step length beside the force.
        SetBreakForce(*j->constraint_, j->breakForce_, Time::fixedDeltaTime);
        world_->AddConstraint(*j->constraint_, j->enableCollision_);
        // Detach and RebuildBody find the constraints to release through these two pointers.
        j->heldA_ = a;
        j->heldB_ = b;
    }
}

// The joint's frame as it is now, kept in each side's own frame: the pose the joint holds.
void PhysicsSystem::TakeRest(Joint& j, Rigidbody& a, Rigidbody* b) {
    const Transform& ta = a.transform();
    const Vector3 anchor = ta.TransformPoint(j.anchor_);
    const Quaternion axes = ta.rotation() * j.LocalAxes();
    j.restPositionA_ = Quaternion::Inverse(ta.rotation()) * (anchor - ta.position());
    j.restRotationA_ = j.LocalAxes();
    Vector3 connected = anchor;
    // With auto-configuration the connected point is the anchor itself, and its coordinates are
    // written back to connectedAnchor_. Otherwise the given point is used, local to b or in world
    // space without b, and it may lie apart from the anchor.
    if (j.autoConfigure_)
        j.connectedAnchor_ = b ? b->transform().InverseTransformPoint(anchor) : anchor;
    else
        connected = b ? b->transform().TransformPoint(j.connectedAnchor_) : j.connectedAnchor_;
    if (b) {
        const Quaternion inverse = Quaternion::Inverse(b->transform().rotation());
        j.restPositionB_ = inverse * (connected - b->transform().position());
        j.restRotationB_ = inverse * axes;
    } else {
        j.restPositionB_ = connected;
        j.restRotationB_ = axes;
    }
    j.restTaken_ = true;
    j.restWithBody_ = b != nullptr;
}

void PhysicsSystem::PushPoses() {
    for (Rigidbody* rb : bodies_)
        if (rb->transform().parent() != rb->syncedParent_) {
            rb->syncedParent_ = rb->transform().parent();
            orderDirty_ = true;
        }
    if (orderDirty_) SortBodies();
    for (Rigidbody* rb : bodies_) {
        const Transform& t = rb->transform();
        const Vector3 position = t.position();
        const Quaternion rotation = t.rotation();
        // Read before the solver changes it; collision callbacks compute their relative velocity
        // from this value.
        rb->velocityBeforeStep_ = rb->velocity();
        // A difference from the last synced pose means something other than the simulation moved
        // the transform, and only then is Bullet's pose overwritten.
        if (!SamePose(position, rotation, rb->syncedPosition_, rb->syncedRotation_)) {
            rb->syncedPosition_ = position;
            rb->syncedRotation_ = rotation;
            const btTransform pose = ToBullet(position + rotation * rb->offset_, rotation);
            rb->body_->setWorldTransform(pose);
            // A kinematic body sweeps from its last pose (pushing what is in the way); a dynamic one jumps.
            if (!rb->isKinematic_) rb->body_->setInterpolationWorldTransform(pose);
        }
        const btTransform& now = rb->body_->getWorldTransform();
        // Read back from Bullet rather than copied from the transform, so PullPoses compares two
        // values that went through the same conversion and a resting body shows no false movement.
        rb->stepOrigin_ = FromBullet(now.getOrigin());
        rb->stepRotation_ = FromBullet(now.getRotation());
    }
    for (Collider* c : colliders_) {
        if (!c->object_) continue;
        const Vector3 position = c->transform().position();
        const Quaternion rotation = c->transform().rotation();
        if (SamePose(position, rotation, c->syncedPosition_, c->syncedRotation_)) continue;
        c->syncedPosition_ = position;
        c->syncedRotation_ = rotation;
        c->object_->setWorldTransform(ColliderPlacement(*c));
        // Body id 0 marks a static object, whose bounds are refreshed here as it is moved.
        if (BodyOf(*c->object_) == 0) world_->UpdateBounds(*c->object_);
    }
}

void PhysicsSystem::PullPoses() {
    for (Rigidbody* rb : bodies_) {
        // A kinematic body is led by its transform, so nothing is read back.
        if (rb->isKinematic_) continue;
        const btTransform& pose = rb->body_->getWorldTransform();
        const Vector3 origin = FromBullet(pose.getOrigin());
        const Quaternion rotation = FromBullet(pose.getRotation());
        if (SamePose(origin, rotation, rb->stepOrigin_, rb->stepRotation_)) continue;  // did not move
        Transform& t = rb->transform();
        t.SetPositionAndRotation(origin - rotation * rb->offset_, rotation);
        // Stored as the transform returns it, since passing through a parent's local frame can
        // round the numbers. Keeping the raw pose could look like an outside move in the next
        // PushPoses.
        rb->syncedPosition_ = t.position();
        rb->syncedRotation_ = t.rotation();
    }
}

void PhysicsSystem::BreakJoints() {
    // Bullet disables a constraint that exceeds its threshold. Broken joints are gathered first
    // because destroying one may change joints_ during the walk.
    broken_.clear();
    for (Joint* j : joints_)
        if (j->constraint_ && !j->constraint_->isEnabled()) broken_.push_back(j);
    for (size_t i = 0; i < broken_.size(); ++i) {
        Joint* j = broken_[i];
        Release(*j);
        Log::Dev("joint on \"" + j->gameObject().name + "\" broke");
        if (Engine::HasCurrent()) Engine::Current().Destroy(j);
    }
}

// ---- callbacks ----

void PhysicsSystem::Deliver() {
    delivering_ = true;
    const ContactTracker& contacts = world_->contacts();
    const std::vector<ContactEvent>& events = contacts.events();
    // The position is a member, not a local, because EnterStillAhead asks during a callback how
    // far delivery has come.
    for (cursor_ = 0; cursor_ < events.size(); ++cursor_) {
        const ContactEvent& e = events[cursor_];
        Collider* a = slots_[size_t(e.a)];
        Collider* b = slots_[size_t(e.b)];
        if (!a || !b) continue;  // a side left during an earlier callback: its exit came with it
        Notify(*a, a->body_, *b, b->body_, e.trigger, e.phase, contacts.points().data() + e.firstPoint,
               e.pointCount);
    }
    FlushExits();
    delivering_ = false;
}

// Whether this step's enter of the pair is still to be delivered (events are in pair order).
bool PhysicsSystem::EnterStillAhead(int a, int b) const {
    if (!delivering_) return false;
    const std::vector<ContactEvent>& events = world_->contacts().events();
    // Searches just the events after the current one. With the cursor at 2 of 5 events it starts
    // at index 3; the min keeps the start within the list when the cursor is at the end.
    auto first = std::lower_bound(events.begin() + std::ptrdiff_t(std::min(cursor_ + 1, events.size())), events.end(),
                                  std::make_pair(a, b), [](const ContactEvent& e, const std::pair<int, int>& key) {
                                      return std::make_pair(e.a, e.b) < key;
                                  });
    for (; first != events.end() && first->a == a && first->b == b; ++first)
        if (first->phase == ContactPhase::Enter) return true;
    return false;
}

void PhysicsSystem::FlushExits() {
    for (size_t i = 0; i < pending_.size(); ++i) {
        // A copy, because a callback may detach another collider and grow pending_, which can move
        // its storage. The index loop then reaches the added entries too.
        const PendingExit p = pending_[i];
        Notify(*p.a, p.bodyA, *p.b, p.bodyB, p.trigger, ContactPhase::Exit, nullptr, 0);
    }
    pending_.clear();
}

void PhysicsSystem::Notify(Collider& a, Rigidbody* bodyA, Collider& b, Rigidbody* bodyB, bool trigger,
                           ContactPhase phase, const ContactPointData* points, int count) {
    if (logContacts_ && phase != ContactPhase::Stay) LogContact(a, b, trigger, phase);
    // Both sides hear the same event, with the normal as stored for a and reversed for b.
    NotifySide(a, bodyA, b, bodyB, trigger, phase, points, count, 1.0f);
    NotifySide(b, bodyB, a, bodyA, trigger, phase, points, count, -1.0f);
}

// Development aid (setting "physics.logContacts"): begins and ends of contacts in the run log.
void PhysicsSystem::LogContact(const Collider& a, const Collider& b, bool trigger, ContactPhase phase) {
    const char* what = trigger ? (phase == ContactPhase::Enter ? "triggerEnter" : "triggerExit")
                               : (phase == ContactPhase::Enter ? "collisionEnter" : "collisionExit");
    Log::Record("physics", {{"event", what}, {"a", a.gameObject().name}, {"b", b.gameObject().name}});
}

void PhysicsSystem::NotifySide(Collider& self, Rigidbody* selfBody, Collider& other, Rigidbody* otherBody,
                               bool trigger, ContactPhase phase, const ContactPointData* points, int count,
                               float normalSign) {
    // The collider's object is told first, then its body's object if that is a different one, so a
    // collider on the body's own object is not told twice.
    GameObject* receivers[2] = {&self.gameObject(), nullptr};
    if (selfBody && &selfBody->gameObject() != receivers[0]) receivers[1] = &selfBody->gameObject();
    if (!trigger) {
        // One Collision is reused for all callbacks and refilled for each side, so a listener that
        // wants to keep the data must copy it.
        Collision& c = collision_;
        c.collider = &other;
        c.gameObject = &other.gameObject();
        c.rigidbody = otherBody;
        c.transform = otherBody ? &otherBody->transform() : &other.transform();
        c.contacts.clear();
        c.impulse = Vector3::zero;
        for (int i = 0; i < count; ++i) {
            const Vector3 normal = FromBullet(points[i].normal) * normalSign;
            c.contacts.push_back({FromBullet(points[i].point), normal, float(points[i].separation), &self, &other});
            // Sums the impulses along the turned normal: two points of 2 and 3 with normal (0, 1,
            // 0) give (0, 5, 0) on one side and (0, -5, 0) on the other.
            c.impulse += normal * float(points[i].impulse);
        }
        const Vector3 selfVelocity = selfBody ? selfBody->velocityBeforeStep_ : Vector3::zero;
        // The other's velocity as seen from self: with other at -3 and self at 2 along an axis,
        // the result is -5. A side without a body counts as standing still.
        c.relativeVelocity = (otherBody ? otherBody->velocityBeforeStep_ : Vector3::zero) - selfVelocity;
    }
    for (GameObject* go : receivers) {
        if (!go) continue;
        // Every component hears it; only behaviours have anything to do with it.
        for (size_t i = 0; i < go->components().size(); ++i) {
            // Asked again before each component, since the previous callback may have destroyed or
            // switched off the object. The list's size is re-read for the same reason.
            if (go->destroyed() || !go->activeInHierarchy()) break;
            Component& listener = *go->components()[i];
            if (listener.destroyed()) continue;
            Guarded(listener, trigger ? "a trigger callback" : "a collision callback", [&] {
                if (trigger) {
                    if (phase == ContactPhase::Enter) listener.OnTriggerEnter(other);
                    else if (phase == ContactPhase::Stay) listener.OnTriggerStay(other);
                    else listener.OnTriggerExit(other);
                } else {
                    if (phase == ContactPhase::Enter) listener.OnCollisionEnter(collision_);
                    else if (phase == ContactPhase::Stay) listener.OnCollisionStay(collision_);
                    else listener.OnCollisionExit(collision_);
                }
            });
        }
    }
}

void PhysicsSystem::DrawDebug() {
    // Needs a drawer to be set, which FixedStep checks. Bullet's colours have no alpha, so lines
    // are drawn opaque.
    world_->DrawDebug([this](const btVector3& from, const btVector3& to, const btVector3& color) {
        drawer_(FromBullet(from), FromBullet(to), Color(color.x(), color.y(), color.z(), 1.0f));
    });
}

}  // namespace platform
